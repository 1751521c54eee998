// A character's model standing in a panel, and the panel that presents one: a new character, or a ticket's.
#pragma once

#include "shell/services.h"
#include "ui/theme.h"

namespace cd::home {

/// Fills its node's widget, which should be about as high as wide, or higher. Usable in any scene.
class FigureView : public Component {
 public:
  explicit FigureView(Services& services) : services_(services) {}

  /// Replaces the figure, also one that is still loading. The view must be shown.
  void Show(int chara_id);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine Load(int chara_id);

  Services& services_;
  Handle<Node> studio_;
  Handle<Node> holder_;
};

struct CharacterReveal {
  /// Opens it with the character's name and model, and `text` below them.
  void Show(const Data& data, int chara_id, std::string text) const;

  Node& root;
  Text& name;
  Text& caption;
  FigureView& figure;
};
/// Hidden until shown; its "OK" closes it.
CharacterReveal AddCharacterReveal(Parent parent, Services& services, std::string title);

}  // namespace cd::home

// The room in which the star-reading witch conjures cards, and the light show around her spell.
#pragma once

#include <string>
#include <string_view>

#include "shell/services.h"
#include "ui/theme.h"

namespace cd::collection {

/// The room lies below the veil, and cards in the world between the veil and the screen's controls.
inline constexpr float kVeilDepth = 10;
inline constexpr float kCardDepth = 20;

/// The colour of a rarity's light.
Color RarityColor(int rare);

/// Slowly turning beams around a point of the parent.
Image& AddRays(AssetManager& assets, Parent parent, Vec2 center, float size, Color color);

class WitchRoom : public Component {
 public:
  /// `set` names the room, and `invitation` asks for the first tap.
  WitchRoom(AssetManager& assets, std::string set, std::string invitation);
  void OnCreated() override;

  /// She plays `state` while a circle of `color` gathers. After `seconds` it bursts, and the veil hides the room.
  Routine Conjure(std::string state, float seconds, Color color);

  /// For lights that belong behind the cards.
  Node& veil() const { return *veil_; }
  /// The invitation to tap waits while somebody else is talking over the room.
  void ShowPrompt(bool shown) { prompt_->SetActive(shown); }

 private:
  void AddVeil(Node& canvas);
  void Gather(float seconds, Color color);

  AssetManager& assets_;
  std::string set_;
  std::string invitation_;
  Node* sw_ = nullptr;
  Node* eye_ = nullptr;
  Node* aura_ = nullptr;
  Node* prompt_ = nullptr;
  Node* spell_ = nullptr;
  Node* veil_ = nullptr;
  Widget* flash_ = nullptr;
};

}  // namespace cd::collection

// A character's face and numbers, the list of their skills, and the detail panel that shows both.
#pragma once

#include "shell/services.h"
#include "ui/theme.h"

namespace cd::home {

struct CharacterSummary {
  /// Null leaves it blank.
  void Show(Services& services, const CharacterField* character) const;

  Image& icon;
  Text& level;
  Text& name;
  Text& hp;
  Text& atk;
};
/// The face at the left, as high as the area (84 or more), and the texts beside it. Takes no touches.
CharacterSummary AddCharacterSummary(Parent parent, Area area);

/// Adds a row for each skill to a stack or a list's content. One that is not learned is veiled and says `unlearned`.
void AddSkillRows(Node& content, const Data& data, const CharacterField& character, const std::string& unlearned);

class CharacterPanel {
 public:
  CharacterPanel(Node& parent, Services& services);

  void Show(const CharacterField& character, const std::string& unlearned);

 private:
  Services& services_;
  Modal modal_;
  CharacterSummary summary_;
  ScrollView& skills_;
};

}  // namespace cd::home

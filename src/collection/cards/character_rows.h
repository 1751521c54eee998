// The list of the player's characters.
#pragma once

#include "collection/cards/shared_panels.h"

namespace cd::collection {

/// Replaces the rows of `list` with one for each owned character, and uses up the marks on new ones.
void FillCharacterRows(ScrollView& list, SharedPanels& shared, const std::function<void(const CharacterRef&)>& on_tap);

/// The name of a character's row.
std::string CharacterRowName(int chara_id);
/// "Lv.12", with the highest level in colour.
std::string LevelText(int lv);

}  // namespace cd::collection

/*
 * Rebuilds a scroll list from the player's characters, one tappable row each, with a long press
 * for the details. The marks on new characters are read first, shown as badges and then deleted
 * from the save, so a second fill shows none of them again.
 */
#include "collection/cards/character_rows.h"

#include "data/lists.h"
#include "home/widgets/character_panel.h"
#include "ui/list_button.h"

namespace cd::collection {

void FillCharacterRows(ScrollView& list, SharedPanels& shared, const std::function<void(const CharacterRef&)>& on_tap) {
  Services& services = shared.home.services;
  const std::vector<int> new_characters = services.data.get_chara_new();
  list.Clear();
  for (const CharacterRef& character : services.data.characters) {
    // The row holds its own copies of the callback and the character, as both are used long after
    // this call.
    Button& row = AddCardButton(
        list.content(), {0, 0, 504, 104}, CharacterRowName(character->id), [on_tap, character] { on_tap(character); },
        UiSound::Select);
    row.node().Add<LongPressButton>([&shared, character] { shared.details.CharacterDetail(character); });
    const home::CharacterSummary summary = home::AddCharacterSummary(row, {8, 8, -10, -8});
    summary.Show(services, character.get());
    summary.level.SetText(LevelText(character->lv));
    if (Holds(new_characters, character->id)) AddBadge(row, {2, 2, 50, 22}, "NEW");
  }
  services.data.save().Delete(save_chara_new);
}

std::string CharacterRowName(int chara_id) { return fmt::format("Character{}", chara_id); }

std::string LevelText(int lv) {
  // Only a level equal to the maximum is coloured.
  return lv == rules::kMaxLevel ? fmt::format("Lv.<color=#ff5000>{}</color>", lv) : fmt::format("Lv.{}", lv);
}

}  // namespace cd::collection

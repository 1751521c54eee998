/*
 * Lays out a character's face, level, name, HP and ATK, and the rows of their skills, and joins
 * both in a modal panel. The layout is built once; `Show` then only refills the summary's texts
 * and picture, while the skill rows are cleared and built anew for each character.
 */
#include "home/widgets/character_panel.h"

#include "data/rule_tables.h"
#include "engine/core/text.h"

namespace cd::home {

void CharacterSummary::Show(Services& services, const CharacterField* character) const {
  if (!character) {
    icon.sprite = nullptr;
    for (Text* text : {&level, &name, &hp, &atk}) text->SetText({});
    return;
  }
  icon.sprite = services.assets.GetSpriteFromBundle("charaicon", services.data.chara_code(character->id));
  level.SetText(fmt::format("Lv.{}", character->lv));
  name.SetText(character->name);
  hp.SetText(fmt::format("HP:{}", character->hp));
  atk.SetText(fmt::format("ATK:{}", character->atk));
}

// Everything is placed from the area's size. At 448 x 120 the texts start at 132 and the two
// wells, each 154 wide, stand at 132 and 294, ending at the right edge. At a height of 84 the name
// starts at 4 and the wells end at 80, so a lower area would crop them.
CharacterSummary AddCharacterSummary(Parent parent, Area area) {
  Node& root = AddGroup(parent, "Character", area);
  const Vec2 size = WidgetOf(root).size();
  const float left = size.y + 12;
  const float middle = size.y / 2;
  const float half = (size.x - left - 8) / 2;
  const auto number = [&](float x, Color color) -> Text& {
    Node& well = AddPanel(root, {x, middle + 4, half, 34}, PanelStyle::Inset);
    return AddLabel(well, {6, 0, -6, 0}, {}, {.font = Font::Bold, .color = color});
  };
  return {
      .icon = AddPicture(root, {0, 0, size.y, size.y}),
      .level = AddLabel(root, {size.x - 76, middle - 38, 72, 36}, {},
                        {.size = 22, .font = Font::Bold, .align = Align::Right, .color = theme::kGold}),
      .name = AddLabel(root, {left + 2, middle - 38, -80, 36}, {},
                       {.size = theme::kLarge, .font = Font::Bold, .align = Align::Left}),
      .hp = number(left, theme::kGoodText),
      .atk = number(left + half + 8, theme::kWarningText),
  };
}

void AddSkillRows(Node& content, const Data& data, const CharacterField& character, const std::string& unlearned) {
  for (int step = 0; const std::string& skill : Split(data.chara_row(character.id).at(CharaColumn::Skills))) {
    // `skill` may be shorter than the table's list; a step beyond its end counts as not learned.
    const bool learned = step < std::ssize(character.skill) && character.skill[step] == 1;
    Node& row = AddPanel(content, {0, 0, WidgetOf(content).size().x - 8, 56}, PanelStyle::Inset, "Skill");
    // The first skill shows Lv.1 rather than Lv.0; the third shows twice `kLevelsPerSkillStep`.
    AddBadge(row, {10, 14, 68, 28}, fmt::format("Lv.{}", std::max(1, step * kLevelsPerSkillStep)), theme::kViolet);
    // The wider margin on the right leaves room for the `unlearned` text.
    AddLabel(row, {90, 2, learned ? -10 : -76, -2}, skill, {.size = 18, .align = Align::Left});
    if (!learned) {
      Box& veil = AddShape(row, {}, theme::kNight.WithAlpha(0.55f), 10);
      AddLabel(veil, {0, 0, -12, 0}, unlearned, {.size = theme::kSmall, .align = Align::Right, .color = theme::kGold});
    }
    ++step;
  }
}

// `modal_` must stay declared before the summary and the list, which are built on its panel. Its
// close action holds `this`, so the object must not be moved.
CharacterPanel::CharacterPanel(Node& parent, Services& services)
    : services_(services),
      modal_(AddModal(parent, "CharacterDetail", {500, 668}, "キャラクター詳細",
                      [this] { modal_.root.SetActive(false); })),
      summary_(AddCharacterSummary(modal_.panel, {26, 84, -26, 120})),
      skills_(AddScrollList(modal_.panel, {22, 248, -22, -24}, 8)) {
  AddSection(modal_.panel, {26, 216, -26, 28}, "スキル");
}

void CharacterPanel::Show(const CharacterField& character, const std::string& unlearned) {
  Node& root = modal_.root;
  // Made the last child, so that it lies in front of panels added after it.
  root.SetSiblingIndex(root.parent()->child_count() - 1);
  root.SetActive(true);
  summary_.Show(services_, &character);
  // `AddSkillRows` only appends, so the previous character's rows must go first.
  skills_.Clear();
  AddSkillRows(skills_.content(), services_.data, character, unlearned);
}

}  // namespace cd::home

#include "home/widgets/concept_icon.h"

#include "data/rule_tables.h"
#include "ui/card_labels.h"
#include "ui/card_picture.h"
#include "ui/list_button.h"

namespace cd::home {

void ConceptIcon::Show(AssetManager& assets, const ConceptField* card) const {
  empty_mark.SetActive(!card);
  art.node().SetActive(card != nullptr);
  assets.ClearImage(art);
  if (!card) return;
  kind.sprite = assets.Ui(fmt::format("kind{}", std::to_underlying(card->type)));
  uses.SetText(card->mp == 0 ? "" : std::to_string(card->mp));
  level.SetText(std::to_string(card->lv));
  level.color = card->lv == rules::kTopConceptLevel ? ListButton::red_color : Color();
  lock.SetActive(card->locked == 1);
  assets.SetImageSprite(fmt::format("concepticon{}", card->concept_id), art, /*save_flg=*/true);
}

ConceptIcon AddConceptIcon(Parent parent, Area area, AssetManager& assets) {
  Node& root = AddGroup(parent, "ConceptIcon", area);
  const Vec2 size = WidgetOf(root).size();
  Node& empty_mark = AddPanel(root, {}, PanelStyle::Inset, "Empty");
  AddLabel(empty_mark, {}, "なし", {.size = theme::kSmall, .color = theme::kMutedText.WithAlpha(0.6f)});

  Image& art = AddPicture(root, {});
  Image& kind = AddPicture(art, {-3, -3, 28, 28});
  Text& uses = AddLabel(art, {size.x - 46, size.y - 31, 40, 28}, {},
                        {.size = 22, .font = Font::Bold, .align = Align::Right, .color = {}, .outlined = true});
  Box& plate = AddShape(art, {3, size.y - 25, 44, 22}, theme::kNight.WithAlpha(0.85f));
  AddLabel(plate, {4, 0, 26, 0}, "Lv", {.size = theme::kSmall, .align = Align::Left, .color = theme::kMutedText});
  Text& level = AddLabel(plate, {24, 0, 18, 0}, {}, {.size = 17, .font = Font::Bold});
  Node& lock = AddPicture(art, {size.x - 26, -3, 28, 28}, assets.Ui("lock")).node();
  art.node().SetActive(false);
  return {root, empty_mark, art, kind, uses, level, lock};
}

void ConceptCard::Show(AssetManager& assets, int concept_id, int use_count) const {
  uses.SetText(use_count == 0 ? "" : std::to_string(use_count));
  passive_mark.SetActive(use_count == 0);
  assets.ClearImage(art, assets.Ui("card_back"));
  assets.SetImageSprite(fmt::format("concept{}", concept_id), art, /*save_flg=*/true);
}

ConceptCard AddConceptCard(Parent parent, Area area, AssetManager& assets) {
  // A card that stands for an icon keeps the picture's own mark as a sign; it is named beside it.
  constexpr float kLeastLetteredWidth = 100;
  Image& art = AddPicture(parent, area);
  const Vec2 size = art.widget().size();
  const float scale = size.x / card_picture::kSize.x;
  const Area socket = SocketOn(size.x);
  Text& uses =
      AddLabel(art, socket, {}, {.size = std::max(theme::kSmall, 36 * scale), .font = Font::Bold, .outlined = true});
  // The laid mark is its letters on a badge of their own, and the badge goes with them: left alone it would cover the
  // socket and the uses in it with an empty disc.
  Node& passive_mark = CardWordsRead(size.x) || size.x < kLeastLetteredWidth
                           ? AddPicture(art, socket, assets.Ui("passive")).node()
                           : *AddPassiveMark(art, {0, 0, size.x, size.y}).node().parent();
  return {art, uses, passive_mark};
}

}  // namespace cd::home

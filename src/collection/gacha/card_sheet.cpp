/*
 * Builds the enlarged view of a won card once, then refills the same nodes on every Show.
 */
#include "collection/gacha/card_sheet.h"

#include <algorithm>

#include "collection/gacha/witch_room.h"
#include "ui/motion.h"

namespace cd::collection {

// Copies from this draw don't count as owned, so two of one concept drawn together are both first
// copies; an older copy, whose id is not in get_ids, makes the answer false.
bool IsFirstCopy(std::span<const ConceptRef> owned, int concept_id, std::span<const int> get_ids) {
  return std::ranges::none_of(owned, [&](const ConceptRef& card) {
    return card->concept_id == concept_id && std::ranges::find(get_ids, card->id) == get_ids.end();
  });
}

// Members initialize in the order of their declaration, and new_mark_ hangs on card_.art, so card_
// must stay declared before it.
CardSheet::CardSheet(Services& services, Node& panel)
    : services_(services),
      rays_(AddRays(services.assets, panel, {kSize.x / 2, 244}, 520, {})),
      card_(home::AddConceptCard(panel, {84, 34, 300, 420}, services.assets)),
      new_mark_(AddPicture(card_.art, {244, -32, 88, 88}, services.assets.Ui("new")).node()),
      title_(AddHeading(panel, {24, 462, -24, 44}, {})),
      effect_(AddLabel(AddPanel(panel, {24, 510, -24, 106}, PanelStyle::Inset), {14, 6, -14, -6})) {
  new_mark_.name = "NewMark";
  new_mark_.Add<Bob>(Vec2(0, 5));
}

void CardSheet::Show(const ConceptField& card, bool is_new) const {
  rays_.color = RarityColor(card.rare).WithAlpha(0.7f);
  card_.Show(services_.assets, card.concept_id, card.mp);
  new_mark_.SetActive(is_new);
  title_.SetText(services_.data.concept_title(card.concept_id));
  effect_.SetText(services_.data.concept_explain(card.concept_id, 1));
}

}  // namespace cd::collection

/*
 * Fills a modal in two parts: the upper one depends on the banner's kind, the lower one lists the
 * odds for every kind. Both upper layouts end at y 402, just above the odds section at 410, so
 * neither can grow without moving it. The texts come from the rules, so they follow the data
 * rather than being written here.
 */
#include "collection/gacha/gacha_explanation.h"

#include "collection/gacha/witch_room.h"
#include "engine/core/text.h"
#include "home/widgets/concept_icon.h"

namespace cd::collection {
namespace {

constexpr TextStyle kParagraph{.size = 18, .align = Align::TopLeft};
/// Where the rows of the odds stand, and the room that they share.
constexpr float kOddsTop = 448;
constexpr float kOddsRoom = 170;
// The usual height of a row with its gap. The rows move closer when there are too many: four keep
// 42, while five get 170 / 5 = 34, of which 28 is panel. They end by y 618, above the button at
// 630.
constexpr float kOddsStep = 42;
constexpr float kOddsGap = 6;

// The banner needs at least one draw, and its first must name a featured concept; OpenExplanation
// checks the latter.
void AddFeature(Services& services, Node& panel, const Banner& banner) {
  const int concept_id = banner.draws.front().featured;
  const Data& data = services.data;
  // Cells are text: one that does not parse counts as 0, while a column beyond the row's end makes
  // at() throw.
  const auto cell = [&](std::size_t column) { return ParseInt(data.concept_row(concept_id).at(column)).value_or(0); };
  AddSection(panel, {28, 80, -28, 28}, "ピックアップ");
  home::AddConceptCard(panel, {30, 120, 150, 210}, services.assets)
      .Show(services.assets, concept_id, cell(ConceptColumn::Uses));
  AddHeading(panel, {196, 120, -28, 36}, data.concept_title(concept_id), theme::kLarge, Align::Left);
  AddLabel(panel, {196, 162, -28, 108}, data.concept_explain(concept_id, 1), kParagraph);
  // Concepts that bring no character have 0 here, and the space stays empty.
  if (const int chara = cell(ConceptColumn::Character); chara != 0) {
    AddPicture(panel, {196, 274, 56, 56}, services.assets.GetSpriteFromBundle("charaicon", data.chara_code(chara)));
    AddLabel(panel, {262, 274, -28, 56}, data.chara_name(chara) + "が\n仲間になります",
             {.size = 18, .align = Align::Left, .color = theme::kGoodText});
  }
  AddLabel(panel, {30, 344, -28, 58}, FeatureTerms(data.rules.draws, cell(ConceptColumn::Rare), MostCards(banner)),
           kParagraph);
}

// Shared by the limited and the standard banners, which differ just in caption, picture and text.
void AddRules(Node& panel, std::string caption, TexturePtr picture, std::string rules) {
  AddSection(panel, {28, 80, -28, 28}, std::move(caption));
  AddGlow(panel, {162, 104, 160, 160});
  AddPicture(panel, {0, 128, 0, 112}, std::move(picture));
  AddLabel(panel, {30, 262, -28, 140}, std::move(rules), kParagraph);
}

void AddOdds(Node& panel, const rules::Draws& draws) {
  AddSection(panel, {28, 410, -28, 28}, "提供割合");
  const std::vector<ShownOdds> rows = OddsRows(draws);
  // The division is done in float, so that rows beyond the fourth still share the room evenly.
  const float step = std::min(kOddsStep, kOddsRoom / static_cast<float>(rows.size()));
  for (float y = kOddsTop; const auto& [rare, percent] : rows) {
    std::string stars;
    for (int star = 0; star < rare; ++star) stars += "★";
    Node& row = AddPanel(panel, {30, y, -30, step - kOddsGap}, PanelStyle::Inset);
    AddLabel(row, {14, 0, 120, 0}, stars, {.align = Align::Left, .color = RarityColor(rare)});
    // The gauge takes a fraction, so 15 percent fills 0.15 of it.
    AddGauge(row, {140, 11, 200, 14}, RarityColor(rare)).fill_amount = static_cast<float>(percent) / 100;
    AddLabel(row, {344, 0, -14, 0}, fmt::format("{}%", percent), {.font = Font::Bold, .align = Align::Right});
    y += step;
  }
}

}  // namespace

// The banner is read only during the call; the button's callback keeps nothing of it, so the
// caller may drop it afterwards.
void OpenExplanation(Services& services, Node& parent, const Banner& banner) {
  const Modal modal = AddModal(parent, "Explanation", {484, 712}, "ガチャ詳細");
  const rules::Draws& draws = services.data.rules.draws;
  switch (banner.explanation.kind) {
    case Explanation::Kind::Pickup:
      // A server that names no featured concept leaves the odds alone to explain.
      if (banner.draws.front().featured != 0) AddFeature(services, modal.panel, banner);
      break;
    case Explanation::Kind::Limited: {
      auto [caption, terms] = LimitedTerms(draws, MostCards(banner));
      AddRules(modal.panel, std::move(caption), services.assets.Ui("ticket"), std::move(terms));
      break;
    }
    case Explanation::Kind::Standard:
      AddRules(modal.panel, "概念ガチャ・ステップアップガチャ", services.assets.Ui("step_final"), StandardTerms(draws));
      break;
    case Explanation::Kind::None: break;
  }
  AddOdds(modal.panel, draws);
  // The capture binds to the root node itself, not to the local modal, which is gone when the
  // button is pressed. The panel is destroyed rather than hidden because its content belongs to
  // one banner.
  AddButton(modal.panel, {142, 630, 200, 56}, "閉じる", [&root = modal.root] { root.Destroy(); },
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});
  // Shown last, once its content is in place.
  modal.root.SetActive(true);
}

}  // namespace cd::collection

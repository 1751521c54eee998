#include "collection/gacha/gacha_explanation.h"

#include "collection/gacha/witch_room.h"
#include "engine/core/text.h"
#include "home/widgets/concept_icon.h"

namespace cd::collection {
namespace {

struct Odds {
  int rare;
  int percent;
};
/// Those of every draw paid in gems, as in content/economy/odds.csv.
constexpr std::array<Odds, 4> kOdds{{{5, 3}, {4, 12}, {3, 30}, {2, 55}}};

constexpr TextStyle kParagraph{.size = 18, .align = Align::TopLeft};

void AddFeature(Services& services, Node& panel, int concept_id) {
  const Data& data = services.data;
  const auto cell = [&](std::size_t column) { return ParseInt(data.concept_row(concept_id).at(column)).value_or(0); };
  AddSection(panel, {28, 80, -28, 28}, "ピックアップ");
  home::AddConceptCard(panel, {30, 120, 150, 210}, services.assets)
      .Show(services.assets, concept_id, cell(ConceptColumn::Uses));
  AddHeading(panel, {196, 120, -28, 36}, data.concept_title(concept_id), theme::kLarge, Align::Left);
  AddLabel(panel, {196, 162, -28, 108}, data.concept_explain(concept_id, 1), kParagraph);
  if (const int chara = cell(ConceptColumn::Character); chara != 0) {
    AddPicture(panel, {196, 274, 56, 56}, services.assets.GetSpriteFromBundle("charaicon", data.chara_code(chara)));
    AddLabel(panel, {262, 274, -28, 56}, data.chara_name(chara) + "が\n仲間になります",
             {.size = 18, .align = Align::Left, .color = theme::kGoodText});
  }
  AddLabel(panel, {30, 344, -28, 58}, "・出現率がほかの★5概念の3倍になります。\n・10回引くと★4以上が1枚確定します。",
           kParagraph);
}

void AddRules(Node& panel, std::string caption, TexturePtr picture, std::string rules) {
  AddSection(panel, {28, 80, -28, 28}, std::move(caption));
  AddGlow(panel, {162, 104, 160, 160});
  AddPicture(panel, {0, 128, 0, 112}, std::move(picture));
  AddLabel(panel, {30, 262, -28, 140}, std::move(rules), kParagraph);
}

void AddOdds(Node& panel) {
  AddSection(panel, {28, 410, -28, 28}, "提供割合");
  for (float y = 448; const auto& [rare, percent] : kOdds) {
    std::string stars;
    for (int star = 0; star < rare; ++star) stars += "★";
    Node& row = AddPanel(panel, {30, y, -30, 36}, PanelStyle::Inset);
    AddLabel(row, {14, 0, 120, 0}, stars, {.align = Align::Left, .color = RarityColor(rare)});
    AddGauge(row, {140, 11, 200, 14}, RarityColor(rare)).fill_amount = static_cast<float>(percent) / 100;
    AddLabel(row, {344, 0, -14, 0}, fmt::format("{}%", percent), {.font = Font::Bold, .align = Align::Right});
    y += 42;
  }
}

}  // namespace

void OpenExplanation(Services& services, Node& parent, const Explanation& explanation) {
  const Modal modal = AddModal(parent, "Explanation", {484, 712}, "ガチャ詳細");
  switch (explanation.kind) {
    case Explanation::Kind::Pickup: AddFeature(services, modal.panel, explanation.featured); break;
    case Explanation::Kind::Limited:
      AddRules(modal.panel, "★5確定ガチャ", services.assets.Ui("ticket"),
               "・有償スカルジェムでのみ引けます。\n・おひとり様1回限りです。\n・10枚のうち1枚は★5が確定します。\n"
               "・セレクトチケットが1枚届きます。");
      break;
    case Explanation::Kind::Standard:
      AddRules(modal.panel, "概念ガチャ・ステップアップガチャ", services.assets.Ui("step_final"),
               "・一部の★5概念は、仲間を連れてきます。\n・ステップアップガチャは引くたびに、\n"
               "　★3以上 → ★4以上 → ★5 が1枚確定します。\n・ステップ3の次はステップ1に戻ります。");
      break;
    case Explanation::Kind::None: break;
  }
  AddOdds(modal.panel);
  AddButton(modal.panel, {142, 630, 200, 56}, "閉じる", [&root = modal.root] { root.Destroy(); },
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});
  modal.root.SetActive(true);
}

}  // namespace cd::collection

/*
 * Builds the purse, title and carousel once in the constructor, and below them one node that
 * changes. That node, offer_, holds either an offer or a notice, and both remove the previous one
 * before they add their own, so the two never stand together. Banners and dots are added in pairs,
 * which lets a page number pick its dot. The buttons report back through the actions given to the
 * constructor.
 */
#include "collection/gacha/gacha_view.h"

#include "ui/motion.h"

namespace cd::collection {
namespace {

constexpr Color kLitDot{1, 1, 0.6f};
constexpr float kDotSize = 10;
constexpr float kLitDotScale = 1.7f;
// Counted from 0: a stepup of 2 is shown as step 3 and gets the final picture.
constexpr int kFinalStep = 2;

struct Currency {
  const char* icon;
  const char* name;
};
/// By `Payment`.
constexpr std::array<Currency, 3> kCurrencies{{{"stamina", "スタミナ"}, {"gem", "ジェム"}, {"gem_paid", "有償ジェム"}}};

// Returns the label of the amount, which stays empty until ShowGems() fills it.
Text& AddPurse(Node& panel, float x, TexturePtr icon, std::string caption) {
  Node& well = AddPanel(panel, {x, 72, 246, 44}, PanelStyle::Inset);
  AddPicture(well, {8, 4, 36, 36}, std::move(icon));
  AddLabel(well, {50, 0, 100, 0}, std::move(caption), {.size = 18, .align = Align::Left, .color = theme::kMutedText});
  return AddLabel(well, {146, 0, -14, 0}, {}, {.size = 22, .font = Font::Bold, .align = Align::Right});
}

void AddPeriod(Node& offer, const GachaItem& draw, const rules::Draws& draws) {
  const std::string period = PeriodText(draw);
  // A draw without a period gets no pickup badge either, as the badge shares its line.
  if (period.empty()) return;
  AddLabel(offer, {0, 0, 0, 28}, period, {.size = 18, .outlined = true});
  if (IsPickup(draw)) AddBadge(offer, {392, 1, 80, 26}, PickupMark(draws));
}

}  // namespace

GachaView::GachaView(AssetManager& assets, Node& panel, Actions actions)
    : assets_(assets), panel_(panel), actions_(std::move(actions)) {
  AddBackdrop(panel, "Backdrop", assets.Ui("bg_gacha"));
  AddTitleBar(panel, "ガチャ");
  free_gems_ = &AddPurse(panel, 16, assets.Ui("gem"), "無償ジェム");
  paid_gems_ = &AddPurse(panel, 278, assets.Ui("gem_paid"), "有償ジェム");
  carousel_ = &AddCarousel(panel, {0, 132, 540, 270});
  dot_row_ =
      &AddStack(panel, "Dots", {0, 412, 0, kDotSize}, {.columns = LayoutRules::kOneRow, .spacing = 14, .fit = false});
}

void GachaView::ShowGems(std::int64_t free, std::int64_t paid) const {
  free_gems_->SetText(std::to_string(free));
  paid_gems_->SetText(std::to_string(paid));
}

void GachaView::Clear() {
  carousel_->OffScroll();
  carousel_->content().DestroyChildren();
  dot_row_->DestroyChildren();
  // These are plain pointers to the shapes in dot_row_, so they are dropped along with the row;
  // LightDot() would otherwise write to shapes that are gone.
  dots_.clear();
  HideOffer();
}

void GachaView::AddBanner(const std::string& picture) {
  dots_.push_back(&AddShape(*dot_row_, {0, 0, kDotSize, kDotSize}, {}, kDotSize));
  Node& cell = carousel_->AddCell(kPageWidth);
  // The plate is what shows until the picture is there, or when the host has none.
  AddPanel(cell, {4, 13, -4, -13}, PanelStyle::Card);
  assets_.SetImageSprite(picture, AddPicture(cell, {}), false);
}

void GachaView::LightDot(int page) const {
  for (int number = 0; Box * dot : dots_) {
    const bool lit = number++ == page;
    dot->color = lit ? kLitDot : Color{};
    dot->node().SetLocalScale(lit ? kLitDotScale : 1);
  }
}

void GachaView::HideOffer() {
  // Hidden first, so that it is out of sight whatever moment the node is destroyed. The check lets
  // this run before there is an offer.
  if (offer_) offer_->SetActive(false);
  Destroy(offer_);
}

void GachaView::ShowOffer(const Banner& banner, int stepup, const rules::Draws& draws) {
  HideOffer();
  offer_ = AddGroup(panel_, "Offer", {0, 430, 0, 0});
  const GachaItem& first = banner.draws.front();
  AddPeriod(*offer_, first, draws);

  const bool explained = banner.explanation.kind != Explanation::Kind::None;
  // The draw buttons end at 66 + 134 = 200 and the details button at 218 + 48 = 266, so the panel
  // grows by 60 when the latter is there.
  Node& panel = AddPanel(*offer_, {16, 32, -16, explained ? 290 : 230});
  AddLabel(panel, {24, 20, -24, 32}, "星詠みの魔女が、概念に形を与えます", {.size = 18, .color = theme::kPaleGold});
  constexpr Area kLeft{28, 66, 218, 134};
  constexpr Area kRight{262, 66, 218, 134};
  // Only the first two draws get a button, and a banner with two of them has no room left for its
  // step.
  if (banner.draws.size() > 1) {
    AddDrawButton(panel, kLeft, first, 0);
    AddDrawButton(panel, kRight, banner.draws[1], 1);
  } else if (ShowsStep(banner)) {
    AddStep(panel, kLeft, stepup);
    AddDrawButton(panel, kRight, first, 0);
  } else {
    // Centred: the panel is 540 - 2 * 16 = 508 wide, which is 104 + 300 + 104.
    AddDrawButton(panel, {104, kLeft.y, 300, kLeft.h}, first, 0);
  }
  if (explained) {
    AddButton(panel, {154, 218, 200, 48}, "詳細", actions_.detail,
              {.style = ButtonStyle::Secondary, .icon = Icon::Info});
  }
}

void GachaView::ShowNotice(std::string text, Action retry) {
  HideOffer();
  offer_ = AddGroup(panel_, "Notice", {0, 430, 0, 0});
  Node& panel = AddPanel(*offer_, {16, 32, -16, retry ? 230 : 150});
  AddLabel(panel, {24, 24, -24, 100}, std::move(text));
  if (retry) {
    AddButton(panel, {134, 142, 240, theme::kButtonHeight}, "再読み込み", std::move(retry),
              {.icon = Icon::Refresh, .name = "Retry"});
  }
}

void GachaView::AddDrawButton(Node& panel, Area area, const GachaItem& draw, std::size_t sel) const {
  const std::string count = fmt::format("{}回引く", draw.emissions);
  // The handler keeps its own copies of the action and the index, so it does not lean on this
  // call's arguments.
  Button& button = AddButton(panel, area, {}, [act = actions_.draw, sel] { act(sel); }, {.name = "Draw"});
  AddLabel(button, {8, 12, -8, 54}, count, {.size = 34, .font = Font::Bold, .color = theme::kNight});

  const Payment payment = PaymentOf(draw);
  const Currency& currency = kCurrencies.at(std::to_underlying(payment));
  Box& price = AddShape(button, {14, 74, -14, 46}, theme::kNight.WithAlpha(0.88f), 23);
  AddPicture(price, {10, 5, 36, 36}, assets_.Ui(currency.icon));
  AddLabel(price, {50, 0, -64, 0}, currency.name,
           {.size = theme::kSmall, .align = Align::Left, .color = theme::kMutedText});
  // Measured from the button's width, so the number gets 60 units in both sizes: 112 to 172 in a
  // button 218 wide, 194 to 254 in one 300 wide.
  AddLabel(price, {area.w - 106, 0, -18, 0}, std::to_string(payment == Payment::Stamina ? draw.point : draw.price),
           {.size = theme::kLarge, .font = Font::Bold, .align = Align::Right});
}

void GachaView::AddStep(Node& panel, Area area, int stepup) const {
  Node& well = AddPanel(panel, area, PanelStyle::Inset, "Step");
  AddPicture(well, {0, 10, 0, 76}, assets_.Ui(stepup == kFinalStep ? "step_final" : "step"))
      .node()
      .Add<Bob>(Vec2(0, 3), 2.0f);
  // Widened before the addition, so that even the largest int cannot overflow.
  AddHeading(well, {0, 88, 0, 38}, fmt::format("ステップ{}", std::int64_t{stepup} + 1), theme::kLarge);
}

}  // namespace cd::collection

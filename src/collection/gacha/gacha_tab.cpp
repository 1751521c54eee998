/*
 * Loads the draws on offer, groups them into banners and keeps the offer below the carousel in
 * step with the banner in the middle. Opening the tab empties the view and starts a routine that
 * fetches the step-up state first and the list of draws second; a failure of either ends in a
 * notice with a retry. now_id_ indexes the banner list, the carousel cells and the dots alike, so
 * the three have to be filled in the same order.
 */
#include "collection/gacha/gacha_tab.h"

#include "collection/gacha/gacha_draw.h"
#include "collection/gacha/gacha_explanation.h"
#include "data/replies.h"
#include "engine/core/text.h"
#include "shell/draw_results.h"

namespace cd::collection {
namespace {

constexpr char kNotLoaded[] = "ガチャの情報を受け取れませんでした。\n通信状態を確かめて、もう一度お試しください。";
constexpr char kNoneOnOffer[] = "いま開催中のガチャはありません。";

std::vector<GachaItem> ReadGachas(const JsonTree& json) {
  // Three entries give two draws, and a single entry gives none.
  std::vector<JsonTree> entries = json.Items();
  // The server's last entry is not a draw.
  if (!entries.empty()) entries.pop_back();
  std::vector<GachaItem> gachas;
  for (const JsonTree& entry : entries) gachas.push_back(ReadGacha(entry));
  return gachas;
}

}  // namespace

GachaTab::GachaTab(home::HomeController& home)
    : home_(home),
      data_(home.services.data),
      gacha_objs_(home.services.assets, home.AddFirstPanel(home::HomeTab::Gacha, "GachaTab"),
                  {.draw = [this](std::size_t sel) { GachaPlayTwo(sel); }, .detail = [this] { GachaDetail(); }}) {}

void GachaTab::OnStatus() { gacha_objs_.ShowGems(data_.free_gem, data_.charge_gem); }

void GachaTab::Gacha() {
  // The exchange leaves 0 behind, so a later opening starts at the first banner unless from_gacha
  // is set again.
  now_id_ = std::exchange(data_.from_gacha, 0);
  // The buttons go before the list does, because their handlers index gacha_list_selected_.
  gacha_objs_.Clear();
  gacha_list_selected_.clear();
  data_.gachas.clear();
  OnStatus();
  home_.Start(GachaLoad());
}

void GachaTab::LoadFailed() {
  gacha_objs_.ShowNotice(kNotLoaded, [this] { Gacha(); });
  home_.services.dialogs.ErrorDialog();
}

Routine GachaTab::GachaLoad() {
  DialogController& dialogs = home_.services.dialogs;
  const std::optional<std::string> body = co_await dialogs.SendDirect(data_.requests.gacha_turn(kStepUpGacha));
  const std::optional<int> step = body ? ParseInt(*body) : std::nullopt;
  if (!step) co_return LoadFailed();
  stepup_ = *step;

  const Reply reply = co_await dialogs.Exchange(data_.requests.get_gacha_list());
  const auto read = [this](const JsonTree& json) {
    // Throwing before the assignment leaves data_.gachas empty, as Gacha() set it.
    if (json.Has("result")) throw ReplyError("the list of draws was refused");
    data_.gachas = ReadGachas(json);
  };
  if (!TryRead(reply, read)) co_return LoadFailed();
  gacha_list_selected_ = GroupBanners(data_.gachas, home_.engine().time().LocalNow());
  if (gacha_list_selected_.empty()) co_return gacha_objs_.ShowNotice(kNoneOnOffer);
  ShowBanners();
}

void GachaTab::ShowBanners() {
  // The wanted page may lie past the end of a shorter list: page 3 of two banners becomes 0.
  if (now_id_ >= std::ssize(gacha_list_selected_)) now_id_ = 0;
  for (const Banner& banner : gacha_list_selected_) gacha_objs_.AddBanner(ToLower(banner.draws.front().title));
  SetGacha();
  gacha_objs_.carousel().ReadyContent(
      GachaView::kPageWidth, [this] { gacha_objs_.HideOffer(); },
      [this](int page) {
        now_id_ = page;
        SetGacha();
      },
      [this](int page) { gacha_objs_.LightDot(page); });
  gacha_objs_.carousel().SetAnchoredPosition(now_id_);
}

void GachaTab::SetGacha() {
  gacha_objs_.ShowOffer(gacha_list_selected_.at(now_id_), stepup_, data_.rules.draws);
  gacha_objs_.LightDot(now_id_);
}

void GachaTab::GachaPlayTwo(std::size_t sel) {
  GachaPlay(home_, gacha_list_selected_.at(now_id_).draws.at(sel), now_id_);
}

void GachaTab::GachaDetail() { OpenExplanation(home_.services, home_.modal_layer(), gacha_list_selected_.at(now_id_)); }

}  // namespace cd::collection

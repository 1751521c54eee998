/*
 * Takes a draw from the price question through the server's answer to the result scene. GachaPlay
 * asks, and on consent starts GachaPlayLoad, which sends the request and either stores the cards
 * or notes a refusal. Refusals go to TellRefusal, which may refresh the player's data first and
 * then offer a way to get what is short. The balances kept here change only after the server has
 * accepted the draw.
 */
#include "collection/gacha/gacha_draw.h"

#include "collection/gacha/banners.h"
#include "home/frame/status_bar.h"
#include "home/menu/gem_services.h"
#include "shell/draw_results.h"

namespace cd::collection {
namespace {

using home::HomeController;

/// A reply's "result".
enum class Refusal { LimitReached = 502, GemsShort = 506, StaminaShort = 508, StorageFull = 510 };

// The limited draw is tested first because it is measured against charge_gem alone: a price of 500
// with 200 there reports 300 missing.
void TellShortage(HomeController& home, const GachaItem& draw) {
  DialogController& dialogs = home.services.dialogs;
  if (IsLimited(draw)) {
    const std::int64_t missing = draw.price - home.services.data.charge_gem;
    dialogs.ShowDialog("スカルジェム", fmt::format("有償スカルジェムが\n{}個足りません。", missing), "キャンセル", {},
                       {});
  } else if (PaymentOf(draw) == Payment::Stamina) {
    dialogs.Ask("スタミナ回復",
                "スタミナが足りません。\n" + home::RefillQuestion(home.services.data.rules.prices, "\n"),
                [&home] { home.Start(home::RecoveryStamina(home)); });
  } else {
    dialogs.GemDialog(draw.price);
  }
}

// The refusal is cast from whatever number the server sent, so a code outside the enum matches no
// case and ends at the general error dialog.
void TellRefusal(HomeController& home, const GachaItem& draw, Refusal refusal) {
  DialogController& dialogs = home.services.dialogs;
  switch (refusal) {
    case Refusal::LimitReached: return dialogs.Tell("回数制限", "このガチャは\nこれ以上引くことはできません。");
    case Refusal::StaminaShort:
    case Refusal::GemsShort:
      // The server holds less than the bar shows, so the bar is stale: it is redrawn before the dialog counts.
      return home.PlayerInfoSet([&home, draw] { TellShortage(home, draw); });
    case Refusal::StorageFull:
      return dialogs.Ask("所持数制限",
                         "概念の所持数がオーバーします。\n" + home::ExtensionQuestion(home.services.data.rules, "\n"),
                         [&home] { home.Start(home::ExtendStorage(home)); });
  }
  dialogs.ErrorDialog();
}

// The draw is taken by value because the coroutine goes on after its caller has returned; home is
// a reference and has to outlive it.
Routine GachaPlayLoad(HomeController& home, GachaItem draw, int banner) {
  Services& services = home.services;
  Data& data = services.data;
  std::optional<Refusal> refusal;
  const Reply reply = co_await services.dialogs.Exchange(data.requests.gacha(draw.id));
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    // A reply with "result" is a refusal and carries no cards to take. It is only noted here and
    // acted on once the reply has been read successfully.
    if (json.Has("result")) {
      refusal = static_cast<Refusal>(json["result"].Int());
    } else {
      TakeDrawnCards(services, json["ConceptList"].Items());
    }
  });
  if (!read) co_return services.dialogs.ErrorDialog();
  if (refusal) co_return TellRefusal(home, draw, *refusal);

  co_await LoadDrawnPictures(services);
  // Both costs are booked without asking how the draw is paid.
  data.use_gem(draw.price);
  home.status_bar().SpendStamina(draw.point);
  data.from_gacha = banner;
  const Action reveal = [&home] { home.PlayerInfoSet([&home] { home.GoScene(kGachaScene); }); };
  // Other draws go straight to the reveal. A limited one first ends the loading display and tells
  // of the ticket, handing the reveal on to that dialog.
  if (!IsLimited(draw)) co_return reveal();
  services.dialogs.NowLoading(false);
  services.dialogs.Tell("セレクトチケット", "「セレクトチケット」\nがプレゼントボックスに送られました", reveal);
}

}  // namespace

void GachaPlay(HomeController& home, const GachaItem& draw, int banner) {
  const std::string price = PaymentOf(draw) == Payment::Stamina ? fmt::format("スタミナ{}を消費して", draw.point)
                                                                : fmt::format("スカルジェム{}個を使って", draw.price);
  // The callback copies the draw, since the caller's reference may be gone by the time the player
  // answers.
  home.services.dialogs.Ask("ガチャ確認", price + "\nガチャを引きます",
                            [&home, draw, banner] { home.Start(GachaPlayLoad(home, draw, banner)); });
}

}  // namespace cd::collection

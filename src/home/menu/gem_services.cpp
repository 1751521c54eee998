/*
 * Runs the two gem purchases, each as a question followed by a routine started on the controller.
 * Both routines go through Buy, which sends the request, settles the gems and explains a failure,
 * then apply the value they get back. The menu and shortage variants differ in title or wording
 * but start the same routines.
 */
#include "home/menu/gem_services.h"

#include "home/frame/status_bar.h"

namespace cd::home {
namespace {

/// Pays `price` for a service and gives the reply's value under `key`. None, with the reason shown, when nothing was
/// bought.
Task<std::optional<int>> Buy(HomeController& home, HttpRequest request, std::string key, int price) {
  DialogController& dialogs = home.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(std::move(request));
  std::optional<int> value;
  // read and value can differ: a reply that parses but holds "result" leaves value empty, which
  // means that nothing was bought.
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    if (!json.Has("result")) value = json[key].Int();
  });
  if (value) {
    home.services.data.use_gem(price);
    home.SetStatus();
  } else if (read && home.services.data.get_all_gem() < price) {
    // With a price of 5 and 3 gems left, a readable refusal lands here; with 5 gems it falls
    // through to the general error.
    dialogs.GemDialog(price);
  } else {
    // Also a refusal with gems enough, for which no shortfall can be named.
    dialogs.ErrorDialog();
  }
  co_return value;
}

// service is a plain function pointer, so no routine exists until the player accepts.
void AskFor(HomeController& home, std::string title, std::string question, Routine (*service)(HomeController&)) {
  home.services.dialogs.Ask(std::move(title), std::move(question), [&home, service] { home.Start(service(home)); });
}

}  // namespace

Routine RecoveryStamina(HomeController& home) {
  Data& data = home.services.data;
  // Taken before the wait, so the bar gets the value from before the purchase.
  const int before = data.stamina;
  if (const auto stamina =
          co_await Buy(home, data.requests.recovery_stamina(), "stamina", data.rules.prices.refill_gems))
    home.status_bar().ChangeStamina(before, *stamina);
}

Routine ExtendStorage(HomeController& home) {
  Data& data = home.services.data;
  const auto extension =
      co_await Buy(home, data.requests.extend_storage(), "extension", data.rules.prices.extension_gems);
  if (!extension) co_return;
  data.extension = *extension;
  // Buy refreshed the status before the new extension was stored, so it is refreshed again.
  home.SetStatus();
  home.services.dialogs.Tell("所持数拡張", fmt::format("概念所持数上限が{}に増加しました", StorageLimit(data)));
}

void MenuRecoveryStamina(HomeController& home) {
  AskFor(home, "スタミナ回復", RefillQuestion(home.services.data.rules.prices, "\n"), RecoveryStamina);
}

void MenuExtendStorage(HomeController& home) {
  AskFor(home, "概念所持数拡張", ExtensionQuestion(home.services.data.rules, "\n"), ExtendStorage);
}

void OfferStamina(HomeController& home) {
  AskFor(home, "スタミナ回復", "スタミナが足りません。\n" + RefillQuestion(home.services.data.rules.prices, ""),
         RecoveryStamina);
}

void OfferStorage(HomeController& home) {
  AskFor(home, "所持数制限", "概念の所持数がオーバーしています。" + ExtensionQuestion(home.services.data.rules, ""),
         ExtendStorage);
}

std::string RefillQuestion(const rules::Prices& prices, std::string_view line_break) {
  return fmt::format("スカルジェム{}個を使用して{}スタミナ最大値分を回復しますか？", prices.refill_gems, line_break);
}

std::string ExtensionQuestion(const rules::Rules& rules, std::string_view line_break) {
  return fmt::format("スカルジェム{}個を使用して{}概念所持数上限を{}枠増やしますか？", rules.prices.extension_gems,
                     line_break, rules.storage.per_extension);
}

}  // namespace cd::home

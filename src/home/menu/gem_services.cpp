#include "home/menu/gem_services.h"

#include "home/frame/status_bar.h"

namespace cd::home {
namespace {

constexpr int kServiceCost = 10;

/// Pays for a service and gives the reply's value under `key`. None, with the reason shown, when nothing was bought.
Task<std::optional<int>> Buy(HomeController& home, HttpRequest request, std::string key) {
  DialogController& dialogs = home.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(std::move(request));
  std::optional<int> value;
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    if (!json.Has("result")) value = json[key].Int();
  });
  if (value) {
    home.services.data.use_gem(kServiceCost);
    home.SetStatus();
  } else if (read && home.services.data.get_all_gem() < kServiceCost) {
    dialogs.GemDialog(kServiceCost);
  } else {
    // Also a refusal with gems enough, for which no shortfall can be named.
    dialogs.ErrorDialog();
  }
  co_return value;
}

void AskFor(HomeController& home, std::string title, std::string question, Routine (*service)(HomeController&)) {
  home.services.dialogs.Ask(std::move(title), std::move(question), [&home, service] { home.Start(service(home)); });
}

}  // namespace

Routine RecoveryStamina(HomeController& home) {
  Data& data = home.services.data;
  const int before = data.stamina;
  if (const auto stamina = co_await Buy(home, data.requests.recovery_stamina(), "stamina"))
    home.status_bar().ChangeStamina(before, *stamina);
}

Routine ExtendStorage(HomeController& home) {
  Data& data = home.services.data;
  const auto extension = co_await Buy(home, data.requests.extend_storage(), "extension");
  if (!extension) co_return;
  data.extension = *extension;
  home.SetStatus();
  home.services.dialogs.Tell("所持数拡張", fmt::format("概念所持数上限が{}に増加しました", StorageLimit(data)));
}

void MenuRecoveryStamina(HomeController& home) {
  AskFor(home, "スタミナ回復", "スカルジェム10個を使用して\nスタミナ最大値分を回復しますか？", RecoveryStamina);
}

void MenuExtendStorage(HomeController& home) {
  AskFor(home, "概念所持数拡張", "スカルジェム10個を使用して\n概念所持数上限を5枠増やしますか？", ExtendStorage);
}

void OfferStamina(HomeController& home) {
  AskFor(home, "スタミナ回復", "スタミナが足りません。\nスカルジェム10個を使用してスタミナ最大値分を回復しますか？",
         RecoveryStamina);
}

void OfferStorage(HomeController& home) {
  AskFor(home, "所持数制限",
         "概念の所持数がオーバーしています。スカルジェム10個を使用して概念所持数上限を5枠増やしますか？",
         ExtendStorage);
}

}  // namespace cd::home

#include "data/request_keys.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/device.h"

namespace cd {
namespace {

/// The header that the server reads the key from.
constexpr char kKeyHeader[] = "Idempotency-Key";
/// From the system's secure source, so that no key can be foreseen.
constexpr std::size_t kKeyBytes = 16;

/// The operations that take gems, souls, stamina or cards, or hand them out.
constexpr auto kPaidOperations = std::to_array<std::string_view>({
    "gacha",
    "recovery_stamina",
    "extend_storage",
    "character_levelup",
    "concept_awake",
    "concept_trade",
    "concept_sale",
    "get_login_bonus",
    "get_present",
    "get_gift",
    "use_item",
    "quest_start",
    "quest_results",
    "revive",
});

bool Pays(const HttpRequest& request) {
  if (!request.form) return false;
  const auto uri = std::ranges::find(*request.form, std::string_view("uri"), &Form::value_type::first);
  return uri != request.form->end() && std::ranges::count(kPaidOperations, std::string_view(uri->second)) > 0;
}

}  // namespace

void RequestKeys::Attach(HttpRequest& request) {
  if (!Pays(request)) return;
  if (!unanswered_ || unanswered_->form != *request.form) unanswered_ = Unanswered{*request.form, SecureHex(kKeyBytes)};
  request.headers.emplace_back(kKeyHeader, unanswered_->key);
}

bool RequestKeys::Settle(const HttpRequest& request, bool answered) {
  if (!Pays(request)) return false;
  if (answered && unanswered_ && unanswered_->form == *request.form) unanswered_.reset();
  return !answered;
}

}  // namespace cd

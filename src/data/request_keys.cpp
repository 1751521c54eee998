/*
 * Gives paying requests a key and forgets it once they are answered. `Attach` belongs before
 * sending and `Settle` after the end, with the form unchanged between them, because the whole form
 * identifies the request.
 */
#include "data/request_keys.h"

#include <algorithm>
#include <string_view>

#include "platform/device.h"
#include "rules/headers.h"
#include "rules/paid_requests.h"

namespace cd {
namespace {

/// From the system's secure source, so that no key can be foreseen.
constexpr std::size_t kKeyBytes = 16;

bool Pays(const HttpRequest& request) {
  if (!request.form) return false;
  const auto uri = std::ranges::find(*request.form, std::string_view("uri"), &Form::value_type::first);
  return uri != request.form->end() && rules::PaysOrSpends(uri->second);
}

}  // namespace

void RequestKeys::Attach(HttpRequest& request) {
  if (!Pays(request)) return;
  if (!unanswered_ || unanswered_->form != *request.form) unanswered_ = Unanswered{*request.form, SecureHex(kKeyBytes)};
  request.headers.emplace_back(rules::kRequestKeyHeader, unanswered_->key);
}

bool RequestKeys::Settle(const HttpRequest& request, bool answered) {
  if (!Pays(request)) return false;
  // An answer to some other paying request leaves the remembered key in place.
  if (answered && unanswered_ && unanswered_->form == *request.form) unanswered_.reset();
  return !answered;
}

}  // namespace cd

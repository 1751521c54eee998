/*
 * Runs requests to the game server as routines that can be stopped midway. A gated request passes
 * from the account check to the gate, then waits until `Data::connecting` is clear, goes out
 * through `SendOnce` and `SendDirect`, and comes back parsed to its callback. The gate's own
 * checks call `SendDirect` straight away, since they run while a request is still waiting at the
 * gate. Flags carry the outcome between exchanges: `account_lost` stops later gated requests,
 * `app_finish` marks a refusal on screen, and `check_through` spares the next request the gate.
 */
#include "data/server_client.h"

#include <memory>

#include "data/player_replies.h"
#include "data/save_keys.h"
#include "data/version_check.h"
#include "engine/core/text.h"
#include "rules/headers.h"

namespace cd {
namespace {

// Counted in real time from the moment the wait begins, for one exchange; the gate and the wait
// for a turn are not part of it.
constexpr double kTimeLimitSeconds = 5.0;

Reply ParseReply(const std::optional<std::string>& body) {
  // An empty body is read as an object without fields, so an exchange that succeeds with nothing
  // to say still gives a reply and not a failure.
  if (!body) return std::nullopt;
  return JsonTree::Parse(body->empty() ? "{}" : *body);
}

/// Calls `undo` when a runner ends or is stopped, unless the whole service is going with it.
ScopeExit OnRunnerEnd(Handle<ServerClient> client, std::function<void()> undo) {
  // `undo` holds a bare pointer to the service, so it may run only while the handle still finds
  // the service live.
  return ScopeExit([client, undo = std::move(undo)] {
    if (client && client->live()) undo();
  });
}

}  // namespace

ServerClient::ServerClient(Data& data, Platform& platform) : data_(data), platform_(platform) {}

Routine ServerClient::WWWConnect(HttpRequest www, ReplyCallback callback, bool loading) {
  // Declared before `in_flight` and so destroyed after it: the turn is given back first, then the
  // overlay goes.
  ScopeExit overlay;
  if (loading) {
    ++overlay_holds_;
    NowLoading(true);
    overlay = OnRunnerEnd(this, [this] {
      // Counted down before `NowLoading(false)`, so that `overlay_held()` then speaks of the other
      // requests alone. With two under way the count goes from 2 to 1, and the overlay is still
      // held.
      --overlay_holds_;
      NowLoading(false);
    });
  }
  if (account_lost) {
    // Lost by an exchange that told nobody, such as a direct one: the player is told here.
    const bool untold = AccountLostUntold();
    callback(std::nullopt, RequestStatus::Failure);
    if (untold) TellAccountLost();
    co_return;
  }
  // Passed before taking a turn, so a request refused at the gate never sets `connecting`.
  if (!co_await PassGate()) {
    callback(std::nullopt, RequestStatus::Failure);
    co_return;
  }

  co_await Until([this] { return !data_.connecting; });
  // Nothing suspends between the end of the wait and this line, so two waiting requests cannot
  // both take the turn.
  data_.connecting = true;
  // Clears the flag even when the routine is stopped during the exchange; otherwise each later
  // request would wait for ever.
  const ScopeExit in_flight = OnRunnerEnd(this, [this] { data_.connecting = false; });
  const Reply reply = co_await SendOnce(std::move(www));
  // Asked before the callback, because it also sets `app_finish`: a screen that answers the
  // failure with an error dialog must already find the refusal marked.
  const bool untold = AccountLostUntold();
  callback(reply, reply ? RequestStatus::Success : RequestStatus::Failure);
  if (untold) TellAccountLost();
}

// The exchange runs only when the account is lost, so an ordinary request leaves `app_finish`
// alone. Further calls give false until the flag is cleared.
bool ServerClient::AccountLostUntold() { return account_lost && !std::exchange(app_finish, true); }

void ServerClient::TellAccountLost() {
  // Asking again would be refused again: the player is told, and led to the title, which offers a new start and the
  // take-over.
  ShowRefusal("アカウント",
              "この端末では、このアカウントで遊べなくなりました。\n"
              "データが別の端末に引き継がれたか、この端末の引き継ぎ用の鍵が失われています。\n"
              "この端末のデータは別に保管します。\n"
              "連携済みのアカウントは\n「データ引き継ぎ」で引き継げます。");
}

Task<Reply> ServerClient::SendOnce(HttpRequest www) {
  keys_.Attach(www);
  // `www` is copied here and not moved, because `Settle` needs the same request afterwards.
  const Reply reply = ParseReply(co_await SendDirect(www));
  if (keys_.Settle(www, reply.has_value())) data_.holdings_unsure = true;
  co_return reply;
}

Task<Reply> ServerClient::Exchange(HttpRequest www, bool loading) {
  Reply received;
  // The callback may write to a local by reference, since the runner is awaited inside this frame
  // and cannot outlive it. `Load`, which starts its runner on the service, has to share the result
  // instead.
  co_await WWWConnect(std::move(www), [&received](const Reply& reply, RequestStatus) { received = reply; }, loading);
  co_return received;
}

Task<RequestStatus> ServerClient::PlayerInfoLoad() {
  const Requests& requests = data_.requests;
  const std::pair<HttpRequest, ApplyReply> steps[] = {
      {requests.get_user(), SettingGetUser},
      {requests.get_concept_list(), SettingGetConcept},
      {requests.get_character_list(), SettingGetCharacter},
      {requests.clear_dungeon_list(), SettingGetClearDungeon},
  };
  bool gate_passed = false;
  for (const auto& [www, apply] : steps) {
    // Set anew before each later step, as each gate uses it up. The four requests thus cost one
    // pair of checks.
    if (gate_passed) check_through = true;
    if (co_await Load(www, apply) == RequestStatus::Failure) co_return RequestStatus::Failure;
    gate_passed = true;
  }
  // Reached only when all four lists were read. After a failure the doubt about unseen payments
  // stays, though the earlier steps have been applied.
  data_.holdings_unsure = false;
  co_return RequestStatus::Success;
}

Task<RequestStatus> ServerClient::PartyLoad() { return Load(data_.requests.get_party(), SettingGetParty); }

Task<std::optional<std::string>> ServerClient::SendDirect(HttpRequest www) {
  if (SecretUnstored(www)) {
    // Nothing was sent, so the failure is not the server's.
    server_failed_ = false;
    co_return std::nullopt;
  }
  const std::shared_ptr<const HttpExchange> exchange = platform_.http.Send(www);
  // When the address cannot be reached there is no wait, and the exchange is judged as it stands.
  if (VersionCheck(platform_.device).Reachability(www.url)) {
    const Time& time = engine().time();
    const double deadline = time.real() + kTimeLimitSeconds;
    co_await Until([&] { return exchange->done || time.real() >= deadline; });
  }
  server_failed_ = exchange->server_failed();
  // The status alone is not enough: the challenge must match too before the account counts as
  // lost.
  if (exchange->status == rules::kUnprovenStatus && exchange->challenge == rules::kUnprovenChallenge) {
    account_lost = true;
  }
  if (!exchange->ok()) co_return std::nullopt;
  co_return exchange->body;
}

bool ServerClient::SecretUnstored(const HttpRequest& www) const {
  SaveStore& save = platform_.save;
  const bool carries_secret =
      std::ranges::any_of(www.headers, [](const auto& header) { return header.first == rules::kSecretHeader; });
  // The order matters: a request without the secret never touches the save, and `Retry` is tried
  // only when the secret is not stored yet. If it succeeds, the request may go.
  return carries_secret && !save.Stored(save_device_secret) && !save.Retry();
}

Task<CheckResult> ServerClient::CheckMaintenance() {
  const std::optional<std::string> body = co_await SendDirect(data_.requests.maintenance_check());
  const std::optional<int> flag = body ? ParseInt(*body) : std::nullopt;
  if (!flag) co_return CheckResult::Failed;
  // A body of "0" passes and any other number refuses; text that is no number has already given
  // `Failed`.
  co_return *flag == 0 ? CheckResult::Passed : CheckResult::Refused;
}

Task<CheckResult> ServerClient::CheckVersion() {
  const Reply reply = ParseReply(co_await SendDirect(data_.requests.get_version()));
  bool accepted = false;
  if (!TryRead(reply, [&](const JsonTree& json) { accepted = data_.requests.VersionEqual(json["version"].Text()); })) {
    co_return CheckResult::Failed;
  }
  co_return accepted ? CheckResult::Passed : CheckResult::Refused;
}

void ServerClient::StopLoad() {
  // Stops gates and runners started here too. Callers waiting for them from other routines then go
  // on, with a refused gate or whatever reply had been kept.
  StopAllRoutines();
  data_.connecting = false;
}

Routine ServerClient::AppCheck(std::function<void(bool passed)> callback) {
  if (std::exchange(check_through, false)) {
    callback(true);
    co_return;
  }
  const CheckResult maintenance = co_await CheckMaintenance();
  CheckResult result = maintenance;
  // Asked only after maintenance has passed. If maintenance gives `Failed`, the gate closes
  // without a dialog of its own.
  if (maintenance == CheckResult::Passed) result = co_await CheckVersion();

  // Set before the callback, so that the waiting request's failure finds the refusal marked before
  // its dialog opens.
  if (result == CheckResult::Refused) app_finish = true;
  callback(result == CheckResult::Passed);
  if (maintenance == CheckResult::Refused) {
    ShowRefusal("メンテナンス", "メンテナンス中です。");
  } else if (result == CheckResult::Refused) {
    ShowRefusal("バージョンアップ", "新しいアプリバージョンが公開されています。");
  }
}

Task<bool> ServerClient::PassGate() {
  // The gate runs on this service and may outlive the routine that waits here, so its answer is shared.
  const auto answer = std::make_shared<bool>(false);
  // If the gate is stopped before it answers, `answer` keeps its false and the request is refused.
  const RoutineHandle gate = Start(AppCheck([answer](bool passed) { *answer = passed; }));
  co_await Until([&gate] { return !gate.running(); });
  co_return *answer;
}

Task<RequestStatus> ServerClient::Load(HttpRequest www, ApplyReply apply) {
  // So may a loader's runner.
  const auto received = std::make_shared<Reply>();
  const auto keep = [received](const Reply& reply, RequestStatus) { *received = reply; };
  const RoutineHandle runner = Start(WWWConnect(std::move(www), keep, /*loading=*/true));
  co_await Until([&runner] { return !runner.running(); });
  // Applied here and not in the runner's callback: if the awaiting routine is stopped, a late
  // reply changes no data.
  const bool applied = TryRead(*received, [&](const JsonTree& json) { apply(data_, json); });
  co_return applied ? RequestStatus::Success : RequestStatus::Failure;
}

}  // namespace cd

// Answers the game's requests, one at a time: finds the operation and runs it as one transaction.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "server/budgets.h"
#include "server/form.h"
#include "server/lottery.h"
#include "server/operations/operations.h"
#include "server/secrets.h"
#include "server/server.h"

namespace cd::server {

inline constexpr const char* kNewsPath = "/news";

struct Reply {
  HttpStatus status = HttpStatus::Ok;
  std::string body;
};

/// Who sends a request, as its headers say.
struct Sender {
  /// Empty for a caller that does not say.
  std::string_view game_version;
  /// Empty when the request carries none; see secrets.h.
  std::string_view device_secret;
  /// The address that it comes from, by which its budgets are counted.
  std::string_view caller;
};

/// What lets a request that pays or spends be sent again: the game's key for it, and the request as it was sent.
struct RequestKey {
  /// Empty for a request that has none.
  std::string_view key;
  std::string_view request;
};

struct PlayerOperation;

class Service {
 public:
  Service(const content::Catalog& catalog, Store& store, const ServerOptions& options);

  /// While in maintenance every operation is refused, and so is every operation but "get_version" from a game
  /// older than the lowest version. An operation on an account is refused as if there were no such account unless
  /// its sender proves that it speaks for it. An operation that pays or spends and comes with a key is carried out
  /// once, and answered with the same reply when the key comes again. `form` is the request's form text, and `key`
  /// the value of its key header, empty for none.
  Reply Answer(std::string_view form, const Sender& sender = {}, std::string_view key = {});
  /// As "init_user", but without a caller whose budget it spends.
  int RegisterPlayer(std::string_view device_secret);

  bool maintenance() const { return maintenance_; }
  void SetMaintenance(bool maintenance) { maintenance_ = maintenance; }
  void SetLowestVersion(std::string version);

 private:
  Json Run(const Call& call, const Sender& sender, RequestKey key);
  Json RunForPlayer(const PlayerOperation& operation, const Call& call, const Sender& sender, RequestKey key);
  /// Lets a request whose secret does not prove the account through only when it claims an account that has no
  /// secret yet, and refuses anything else as if there were no such account. Either costs the caller one of its
  /// budget, and once that is spent it gets 429.
  void ClaimOrTurnAway(int id, const std::optional<std::string>& stored, const std::string& presented,
                       std::string_view caller);
  /// The account of that secret. A new one unless the secret holds one already; `caller`, none for the server's
  /// own, spends its budget of new accounts on it.
  int OpenAccount(Time now, std::string_view device_secret, std::optional<std::string_view> caller);
  /// Hands the linked account to the device of that secret, whose secret alone speaks for it from then on.
  Json Transfer(const Form& form, std::string_view device_secret);
  Time Now() const;

  const content::Catalog& catalog_;
  Store& store_;
  const std::function<std::chrono::system_clock::time_point()> clock_;
  const std::function<SteadyTime()> steady_clock_;
  std::atomic<bool> maintenance_;

  std::mutex mutex_;
  Lottery lottery_;
  CallerBudgets refusals_{kRefusalRate};
  /// None when new accounts are not bounded.
  std::optional<CallerBudgets> accounts_;
  std::string lowest_version_;
  const rules::Rules rules_;
};

}  // namespace cd::server

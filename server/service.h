// Answers the game's requests, one at a time: finds the operation and runs it as one transaction.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "server/form.h"
#include "server/lottery.h"
#include "server/operations/operations.h"
#include "server/server.h"

namespace cd::server {

inline constexpr const char* kNewsPath = "/news";

struct Reply {
  HttpStatus status = HttpStatus::Ok;
  std::string body;
};

class Service {
 public:
  Service(const content::Catalog& catalog, Store& store, const ServerOptions& options);

  /// While in maintenance every operation is refused, and so is every operation but "get_version" from a game
  /// older than the lowest version. An empty `game_version` is a caller that does not say.
  Reply Answer(const Form& form, std::string_view game_version = {});
  int RegisterPlayer();

  bool maintenance() const { return maintenance_; }
  void SetMaintenance(bool maintenance) { maintenance_ = maintenance; }
  void SetLowestVersion(std::string version);

 private:
  Json Run(const Call& call);
  int OpenAccount(Time now);
  Json Transfer(const Form& form) const;
  Time Now() const;

  const content::Catalog& catalog_;
  Store& store_;
  const std::function<std::chrono::system_clock::time_point()> clock_;
  std::atomic<bool> maintenance_;

  std::mutex mutex_;
  Lottery lottery_;
  std::string lowest_version_;
};

}  // namespace cd::server

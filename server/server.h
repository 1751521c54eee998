// The local game server and content host: one loopback port, served by threads of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/catalog/catalog.h"
#include "rules/rules.h"
#include "server/store.h"

namespace cd::server {

class Service;
class Listener;

/// The folder of the running program, where the build puts host/ and catalog/.
std::filesystem::path ProgramDirectory();

/// Far more than a player ever opens, and far fewer than fill a disk.
inline constexpr int kAccountsPerMinute = 10;

struct ServerOptions {
  /// Where the accounts are kept. A new server on the same folder is a restart; two at once are refused.
  std::filesystem::path data_dir;
  /// 0 takes any free port.
  int port = 0;
  bool maintenance = false;
  std::string lowest_version = "1.0.0";
  std::filesystem::path host_dir = ProgramDirectory() / "host";
  std::filesystem::path catalog_dir = ProgramDirectory() / "catalog";
  /// The date and time of the game's rules. Called from the server's threads.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  /// What fills the budgets of callers, which a change of the date must not empty or fill.
  std::function<std::chrono::steady_clock::time_point()> steady_clock = std::chrono::steady_clock::now;
  /// Fixes every draw, for tests: the cards that a seed's generator deals give it away. Without it every draw comes
  /// from the system's secure source. Ids and secrets never follow from it.
  std::optional<std::uint64_t> seed;
  /// How many accounts one caller may open a minute, and at once; 0 for any number.
  int accounts_per_minute = kAccountsPerMinute;
  /// The game is built with the same; a test may change both together.
  rules::Rules rules;
};

/// Answers from the end of its construction to its destruction.
class Server {
 public:
  /// Throws when the catalog, the store or the port cannot be opened, when another server holds the store, or when
  /// the lowest version is not three numbers.
  explicit Server(ServerOptions options);
  ~Server();

  int port() const { return port_; }
  /// "http://127.0.0.1:<port>". Below it lie "/", "/check/maintenance.txt", "/Android/" and "/news".
  std::string url() const;

  const content::Catalog& catalog() const { return catalog_; }
  Store& store() { return store_; }

  /// Opens an account as "init_user" from a device with that secret does, or finds the one that the secret holds,
  /// and gives its id. No caller's budget is spent on it.
  int RegisterPlayer(std::string_view device_secret);
  void SetMaintenance(bool maintenance);
  void SetLowestVersion(std::string version);

 private:
  content::Catalog catalog_;
  Store store_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<Listener> listener_;
  int port_ = 0;
};

}  // namespace cd::server

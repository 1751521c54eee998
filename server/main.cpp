// The local game server as a program: runs until it is told to end.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "server/server.h"
#include "server/store.h"

namespace {

constexpr int kDefaultPort = 10355;
/// The exit status when another server holds the data folder, by which a launcher tells a game that already runs
/// there from a failure.
constexpr int kFolderInUse = 3;

void Serve(const cd::server::ServerOptions& options) {
  // The accounts' file holds the links by which an account is taken over onto another device.
  umask(S_IRWXG | S_IRWXO);

  // Blocked before the server's threads exist, so that only this thread ever sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  sigaddset(&endings, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const cd::server::Server server(options);
  fmt::print("Ready at {}\n", server.url());
  std::fflush(stdout);
  int received = 0;
  sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
  cd::server::ServerOptions options{.port = kDefaultPort};
  CLI::App flags("The game server and content host of Concept Dungeon, on this machine only.");
  flags.add_option("--data-dir", options.data_dir, "Where the accounts are kept")->required();
  flags.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  flags.add_flag("--maintenance", options.maintenance, "Tell the game that the server is closed");
  flags.add_option("--lowest-version", options.lowest_version, "The oldest game that may play")->capture_default_str();
  flags.add_option("--seed", options.seed, "Make every draw the same from run to run");
  flags
      .add_option("--accounts-per-minute", options.accounts_per_minute,
                  "How many accounts one caller may open; 0 for any")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  CLI11_PARSE(flags, argc, argv);
  try {
    Serve(options);
    return 0;
  } catch (const cd::server::Store::InUse& error) {
    fmt::print(stderr, "{}\n", error.what());
    return kFolderInUse;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

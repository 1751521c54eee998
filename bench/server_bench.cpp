// How quickly the local server answers a crowd of players while idle and trickling connections are held open, and
// while more idle connections are held than the server may keep, each opened again as soon as it is closed.
#include <fmt/format.h>

#include "server/server.h"
#include "tests/load/slow_clients.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPlayers = 64;
constexpr int kCrowdBeyondTheLimit = 2000;

/// `crowd` names the case after the figure's name.
void Print(const cd::test::LoadFigures& figures, std::string_view crowd = "") {
  fmt::print("server_get_user_p99_ms{}={:.1f}\n", crowd, figures.p99_ms);
  fmt::print("server_get_user_per_s{}={:.0f}\n", crowd, figures.per_second);
  if (figures.failed > 0) fmt::print("server_get_user_failed{}={}\n", crowd, figures.failed);
}

}  // namespace

int main() {
  // The crowd's sockets and the server's, in one process.
  cd::test::RaiseFileLimit(3 * kCrowdBeyondTheLimit);
  const cd::test::TempFolder folder;
  cd::server::Server server({.data_dir = folder.path(), .seed = 1});
  const std::string secret(32, 'a');
  const int player = server.RegisterPlayer(secret);
  {
    const cd::test::SlowClients crowd(server.port(), {.idle = 200, .trickling = 4, .short_bodies = 4, .pause = 500ms});
    Print(cd::test::AskForAccounts(server.port(), player, kPlayers, 3s, secret));
  }
  const cd::test::SlowClients crowd(server.port(), {.idle = kCrowdBeyondTheLimit, .reopen = true});
  Print(cd::test::AskForAccounts(server.port(), player, kPlayers, 3s, secret),
        fmt::format("_{}_idle", kCrowdBeyondTheLimit));
}

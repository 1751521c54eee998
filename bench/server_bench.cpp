// How quickly the local server answers a crowd of players while idle and trickling connections are held open.
#include <fmt/format.h>

#include "server/server.h"
#include "tests/load/slow_clients.h"
#include "tests/support/temp_folder.h"

int main() {
  using namespace std::chrono_literals;
  const cd::test::TempFolder folder;
  cd::server::Server server({.data_dir = folder.path(), .seed = 1});
  const std::string secret(32, 'a');
  const int player = server.RegisterPlayer(secret);
  const cd::test::SlowClients crowd(server.port(), {.idle = 200, .trickling = 4, .short_bodies = 4, .pause = 500ms});
  const cd::test::LoadFigures figures = cd::test::AskForAccounts(server.port(), player, 64, 3s, secret);
  fmt::print("server_get_user_p99_ms={:.1f}\n", figures.p99_ms);
  fmt::print("server_get_user_per_s={:.0f}\n", figures.per_second);
  if (figures.failed > 0) fmt::print("server_get_user_failed={}\n", figures.failed);
}

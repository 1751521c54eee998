// How quickly the local server answers a crowd of players while idle and trickling connections are held open, and
// while more idle connections are held than the server may keep, each opened again as soon as it is closed; how long
// it takes to turn away a secret that is not the account's, and what a flood of them costs a bystander.
#include <fmt/format.h>
#include <httplib.h>

#include "server/server.h"
#include "tests/load/slow_clients.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPlayers = 64;
constexpr int kCrowdBeyondTheLimit = 2000;
/// As many as a long-kept collection holds, which made each refusal that read the account slow.
constexpr int kVictimCards = 400;
constexpr int kFloodConnections = 3;
/// Of each kind, within the burst that a caller may be refused.
constexpr int kTimedRefusals = 25;

/// `crowd` names the case after the figure's name.
void Print(const cd::test::LoadFigures& figures, std::string_view crowd = "") {
  fmt::print("server_get_user_p99_ms{}={:.1f}\n", crowd, figures.p99_ms);
  fmt::print("server_get_user_per_s{}={:.0f}\n", crowd, figures.per_second);
  if (figures.failed > 0) fmt::print("server_get_user_failed{}={}\n", crowd, figures.failed);
}

/// The median time, in microseconds, in which a wrong secret for each of the ids is turned away, timed in turns.
std::pair<double, double> RefusalTimes(int port, int first_id, int second_id) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const httplib::Headers headers = {{"Authorization", "Bearer " + std::string(32, '0')}};
  std::array<std::vector<double>, 2> times;
  for (int each = 0; each < kTimedRefusals; ++each) {
    for (const int id : {first_id, second_id}) {
      const auto start = std::chrono::steady_clock::now();
      client.Post("/", headers, fmt::format("uri=get_user&viewerId={}", id), "application/x-www-form-urlencoded");
      times[id == first_id ? 0 : 1].push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  for (std::vector<double>& each : times) std::ranges::sort(each);
  return {times[0][kTimedRefusals / 2], times[1][kTimedRefusals / 2]};
}

}  // namespace

int main() {
  // The crowd's sockets and the server's, in one process.
  cd::test::RaiseFileLimit(3 * kCrowdBeyondTheLimit);
  const cd::test::TempFolder folder;
  cd::server::Server server({.data_dir = folder.path(), .seed = 1});
  const std::string secret(32, 'a');
  const int player = server.RegisterPlayer(secret);
  const int victim = server.RegisterPlayer(std::string(32, 'b'));
  server.store().Update(victim, [](cd::server::Player& account) {
    for (int card = 0; card < kVictimCards; ++card) account.AddCard(1);
  });
  const auto [known_us, unknown_us] = RefusalTimes(server.port(), victim, 123'456'789);
  fmt::print("server_refusal_us_known_id={:.0f}\n", known_us);
  fmt::print("server_refusal_us_unknown_id={:.0f}\n", unknown_us);
  {
    const cd::test::RefusedFlood flood(server.port(), victim, kFloodConnections);
    Print(cd::test::AskForAccounts(server.port(), player, 1, 3s, secret), "_refused_flood");
  }
  {
    const cd::test::SlowClients crowd(server.port(), {.idle = 200, .trickling = 4, .short_bodies = 4, .pause = 500ms});
    Print(cd::test::AskForAccounts(server.port(), player, kPlayers, 3s, secret));
  }
  const cd::test::SlowClients crowd(server.port(), {.idle = kCrowdBeyondTheLimit, .reopen = true});
  Print(cd::test::AskForAccounts(server.port(), player, kPlayers, 3s, secret),
        fmt::format("_{}_idle", kCrowdBeyondTheLimit));
}

// Connections that say nothing, or say it slowly, hold neither the server nor its players.
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/listener.h"
#include "tests/load/slow_clients.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

using namespace std::chrono_literals;

TEST_F(ServerTest, AnswersEveryPlayerWhileACrowdHoldsConnections) {
  const SlowClients crowd(player_.port, {.idle = 200, .trickling = 4, .short_bodies = 4, .pause = 200ms});
  const LoadFigures figures = AskForAccounts(player_.port, player_.viewer_id, 8, 500ms, player_.device_secret);
  EXPECT_EQ(figures.failed, 0);
  EXPECT_GT(figures.answered, 0);
}

TEST(Listener, ClosesWhatDoesNotArriveInTimeAndWhatStaysIdle) {
  const server::Listener listener(0, [](const server::Incoming&) { return server::Outgoing{.body = "{}"}; },
                                  {.request_deadline = 300ms, .idle_deadline = 1s});
  const SlowClients short_bodies(listener.port(), {.short_bodies = 3});
  // Their first line is whole after some 850 ms, and their bytes keep coming after that.
  const SlowClients trickling(listener.port(), {.trickling = 3, .pause = 50ms});
  const SlowClients idle(listener.port(), {.idle = 3});
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(short_bodies.StillOpen(), 0);
  EXPECT_EQ(idle.StillOpen(), 3);
  std::this_thread::sleep_for(1100ms);
  EXPECT_EQ(trickling.StillOpen(), 0);
  EXPECT_EQ(idle.StillOpen(), 0);
}

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return socket;
}

/// Sends `request` on the connection and reads until the reply ends in `ending`. False if the connection ends first.
bool AskOn(int socket, std::string_view request, std::string_view ending) {
  if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) return false;
  std::string reply;
  for (char bytes[1024]; !reply.ends_with(ending);) {
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    if (got <= 0) return false;
    reply.append(bytes, static_cast<std::size_t>(got));
  }
  return reply.starts_with("HTTP/1.1 200");
}

/// Polls until `done` holds, for at most a few seconds.
bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
  return done();
}

server::Listener Answering(std::size_t connections) {
  return server::Listener(0, [](const server::Incoming&) { return server::Outgoing{.body = "{}"}; },
                          {.connections = connections});
}

TEST(Listener, AnswersANewcomerWhileMoreIdleConnectionsAreHeldThanItMayKeep) {
  const server::Listener listener = Answering(16);
  const SlowClients crowd(listener.port(), {.idle = 40, .reopen = true});
  for (int each = 0; each < 10; ++each) {
    httplib::Client client("127.0.0.1", listener.port());
    client.set_connection_timeout(3s);
    client.set_read_timeout(3s);
    const httplib::Result reply = client.Get("/");
    ASSERT_TRUE(reply) << "request " << each << ": " << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
  }
}

TEST(Listener, ClosesTheLongestIdleConnectionsFirstWhenItNearsItsLimit) {
  // Room for 14.
  const server::Listener listener = Answering(16);
  const SlowClients oldest(listener.port(), {.idle = 10});
  std::this_thread::sleep_for(200ms);
  const int kept = Connect(listener.port());
  ASSERT_TRUE(AskOn(kept, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "{}"));
  const SlowClients newer(listener.port(), {.idle = 10});
  EXPECT_TRUE(Eventually([&] { return oldest.StillOpen() == 3; })) << oldest.StillOpen();
  EXPECT_EQ(newer.StillOpen(), 10);
  EXPECT_TRUE(AskOn(kept, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "{}"));
  close(kept);
}

/// Connections that each hold a request of their own, in the way that `kind` names.
enum class Held { Arriving, Unread };

/// So many connections that each hold one request: one that never ends its headers, or one whose large reply is
/// never read, into a buffer as small as the system allows.
std::vector<int> HoldRequests(int port, Held kind, int count) {
  std::vector<int> sockets;
  for (int each = 0; each < count; ++each) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    constexpr int kSmallest = 1;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kSmallest, sizeof kSmallest);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(socket);
      continue;
    }
    const std::string_view request = kind == Held::Arriving ? "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: "
                                                            : "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    sockets.push_back(socket);
    // Each in turn, so that the oldest are known.
    std::this_thread::sleep_for(5ms);
  }
  return sockets;
}

/// Far more than any buffer on the way holds, in a file, so that the listener keeps no copy of it.
std::filesystem::path LargeReply() {
  const std::filesystem::path large = std::filesystem::path(testing::TempDir()) / "large-reply";
  std::ofstream(large).close();
  std::filesystem::resize_file(large, 64 << 20);
  return large;
}

server::Listener Sending(const std::filesystem::path& file, std::size_t connections = 1000) {
  return server::Listener(0, [=](const server::Incoming&) { return server::Outgoing{.file = file}; },
                          {.connections = connections});
}

TEST(Listener, AnswersANewcomerWhileEveryConnectionHoldsARequestThatDoesNotMoveOn) {
  const server::Listener listener = Sending(LargeReply(), 16);
  for (const Held kind : {Held::Arriving, Held::Unread}) {
    const std::vector<int> crowd = HoldRequests(listener.port(), kind, 24);
    // Neither kind moves on by itself before the request's deadline, so only room made for it answers a newcomer.
    const int newcomer = Connect(listener.port());
    timeval patience{.tv_sec = 2};
    setsockopt(newcomer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(newcomer, request.data(), request.size(), MSG_NOSIGNAL);
    char start[12] = {};
    EXPECT_EQ(recv(newcomer, start, sizeof start, MSG_WAITALL), std::ssize(start)) << std::to_underlying(kind);
    EXPECT_EQ(std::string_view(start, sizeof start), "HTTP/1.1 200") << std::to_underlying(kind);
    close(newcomer);
    for (const int socket : crowd) close(socket);
  }
}

/// The bytes that the system holds for the peers of the connections to `port`, which they have not taken yet.
std::size_t UnsentBytes(int port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  std::size_t unsent = 0;
  for (std::string slot, local, remote, state, queues; table >> slot >> local >> remote >> state >> queues;) {
    if (local.ends_with(fmt::format(":{:04X}", port)))
      unsent += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
    std::getline(table, line);
  }
  return unsent;
}

TEST(Listener, HoldsLittleOfTheRepliesThatAreNeverRead) {
  const server::Listener listener = Sending(LargeReply());
  constexpr int kReaders = 8;
  const std::vector<int> crowd = HoldRequests(listener.port(), Held::Unread, kReaders);
  std::this_thread::sleep_for(300ms);
  // Left to itself the system holds megabytes for each.
  EXPECT_LT(UnsentBytes(listener.port()), kReaders * (512U << 10));
  for (const int socket : crowd) close(socket);
}

TEST(Listener, HandsOnEveryHeaderWhateverItsCase) {
  const server::Listener listener(0, [](const server::Incoming& request) {
    return server::Outgoing{.body = fmt::format("{}|{}|{}", request.Header("x-extra"), request.Header("X-EXTRA"),
                                                request.Header("X-Missing"))};
  });
  httplib::Client client("127.0.0.1", listener.port());
  const httplib::Result reply = client.Get("/", {{"X-Extra", "one"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "one|one|");
}

TEST_F(ServerTest, KeepsAConnectionForTheNextRequest) {
  const int socket = Connect(player_.port);
  const std::string request =
      "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 15\r\n\r\nuri=get_version";
  for (int each = 0; each < 3; ++each) {
    ASSERT_TRUE(AskOn(socket, request, R"({"version":"1.0.0"})")) << "after " << each << " replies";
  }
  close(socket);
}

}  // namespace
}  // namespace cd::test

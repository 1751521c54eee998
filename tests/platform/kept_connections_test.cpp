// The game's connections are kept between requests, and a form is never sent twice behind the game's back.
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http.h"

namespace cd {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kKeptReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";

/// A server that reads each request whole and answers it with the reply that `script` gives for its number, or
/// closes the connection without a word when that is empty.
class ScriptedServer {
 public:
  using Script = std::function<std::optional<std::string_view>(int request)>;

  explicit ScriptedServer(Script script) : script_(std::move(script)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, 8);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~ScriptedServer() {
    thread_.request_stop();
    thread_.join();
    close(listener_);
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int connections() const { return connections_; }
  int requests() const { return requests_; }

 private:
  static bool Readable(int socket, std::stop_token& stop) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    while (!stop.stop_requested()) {
      if (poll(&wanted, 1, 10) > 0) return true;
    }
    return false;
  }

  /// Gives false when the peer has gone.
  bool ReadRequest(int socket, std::stop_token& stop) {
    std::string bytes;
    std::size_t end = std::string::npos;
    std::size_t length = 0;
    while (end == std::string::npos || bytes.size() < end + 4 + length) {
      char chunk[4096];
      if (!Readable(socket, stop)) return false;
      const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      bytes.append(chunk, static_cast<std::size_t>(got));
      if (end == std::string::npos && (end = bytes.find("\r\n\r\n")) != std::string::npos) {
        const std::size_t field = bytes.find("Content-Length: ");
        if (field != std::string::npos && field < end) length = std::stoul(bytes.substr(field + 16));
      }
    }
    return true;
  }

  void Serve(std::stop_token stop) {
    while (Readable(listener_, stop)) {
      const int connection = accept(listener_, nullptr, nullptr);
      ++connections_;
      while (ReadRequest(connection, stop)) {
        const std::optional<std::string_view> reply = script_(++requests_);
        if (!reply) break;
        send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
      }
      close(connection);
    }
  }

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::atomic<int> requests_ = 0;
  std::jthread thread_;
};

TEST(KeptConnectionTest, CarriesOneRequestAfterAnother) {
  const ScriptedServer server([](int) { return kKeptReply; });
  HttpClient http;
  for (int each = 0; each < 3; ++each) {
    const auto exchange = each == 1 ? http.Send({.url = server.url()})
                                    : http.Send({.url = server.url(), .form = Form{{"uri", "get_user"}}});
    http.Settle(10s);
    ASSERT_TRUE(exchange->ok()) << exchange->error;
    EXPECT_EQ(exchange->body, "{}");
  }
  EXPECT_EQ(server.requests(), 3);
  EXPECT_EQ(server.connections(), 1);
}

TEST(KeptConnectionTest, AFormWhoseConnectionDiesFailsAndIsNotSentAgain) {
  // The second request reaches the server, which may have carried it out, and then its reply is lost.
  const ScriptedServer server([](int request) { return request == 1 ? std::optional(kKeptReply) : std::nullopt; });
  HttpClient http;
  const auto first = http.Send({.url = server.url(), .form = Form{{"uri", "gacha"}}});
  http.Settle(10s);
  ASSERT_TRUE(first->ok());
  const auto second = http.Send({.url = server.url(), .form = Form{{"uri", "gacha"}}});
  http.Settle(10s);
  EXPECT_TRUE(second->done);
  EXPECT_FALSE(second->ok());
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.requests(), 2);
}

}  // namespace
}  // namespace cd

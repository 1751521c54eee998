// An HTTP server with a test's own routes, on a free loopback port.
#pragma once

#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace cd::test {

class LoopbackServer {
 public:
  static constexpr time_t kKeptSeconds = 60;

  explicit LoopbackServer(const std::function<void(httplib::Server&)>& add_routes) {
    add_routes(server_);
    server_.set_tcp_nodelay(true);
    // Longer than the game keeps a connection, so that the game never sends on one that this end is closing.
    server_.set_keep_alive_timeout(kKeptSeconds);
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { server_.stop(); }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::jthread listener_;
};

}  // namespace cd::test

// A TCP relay on loopback that stands in for a network: every chunk, in each direction, is passed on a fixed time after
// it arrived, so a request and its answer cost one round trip, and a new connection costs one more before its first
// bytes go out, as the handshake would.
#pragma once

#include <chrono>
#include <thread>

namespace cd {

class DelayRelay {
 public:
  DelayRelay(int upstream_port, std::chrono::milliseconds one_way);
  ~DelayRelay();
  DelayRelay(const DelayRelay&) = delete;
  DelayRelay& operator=(const DelayRelay&) = delete;

  /// The loopback port to connect to in place of the upstream one.
  int port() const { return port_; }
  /// The connections accepted so far.
  int connections() const { return connections_; }

 private:
  void Run(const std::stop_token& stop);

  int upstream_port_;
  std::chrono::milliseconds one_way_;
  int listener_ = -1;
  int wake_ = -1;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::jthread thread_;
};

}  // namespace cd

// Load on a loopback server as a careless or hostile crowd would make it: connections that say nothing, that trickle
// their headers, or that promise more body than they send, beside players who ask for their account as fast as they
// can.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace cd::test {

struct Crowd {
  int idle = 0;
  /// Each sends one more byte of its headers every `pause`.
  int trickling = 0;
  /// Each sends its headers and a part of the body that they announce.
  int short_bodies = 0;
  std::chrono::milliseconds pause{2000};
  /// Idle connections that the server closes are opened again at once, for as long as the crowd is held.
  bool reopen = false;
};

/// Holds the crowd's connections until it is destroyed.
class SlowClients {
 public:
  SlowClients(int port, const Crowd& crowd);
  SlowClients(const SlowClients&) = delete;
  SlowClients& operator=(const SlowClients&) = delete;
  ~SlowClients();

  /// How many of the connections the server has not yet closed.
  int StillOpen() const;

 private:
  void Reopen(std::stop_token stop);

  int port_;
  int idle_;
  mutable std::mutex mutex_;
  /// The idle ones first.
  std::vector<int> sockets_;
  std::vector<int> trickling_;
  std::chrono::milliseconds pause_;
  std::jthread trickler_;
  std::jthread reopener_;
};

struct LoadFigures {
  /// Of every request, a failed one counted at the time it took to fail.
  double p99_ms = 0;
  double per_second = 0;
  int answered = 0;
  int failed = 0;
};

/// `clients` players, each on one kept connection, ask for "get_user" of `viewer_id` until `span` has passed, from
/// the device of that secret.
LoadFigures AskForAccounts(int port, int viewer_id, int clients, std::chrono::milliseconds span,
                           const std::string& device_secret);

/// Kept connections that ask for an account with a secret that is not its device's, as fast as they are answered,
/// until the flood is destroyed.
class RefusedFlood {
 public:
  RefusedFlood(int port, int viewer_id, int connections);
  RefusedFlood(const RefusedFlood&) = delete;
  RefusedFlood& operator=(const RefusedFlood&) = delete;

  int sent() const { return sent_; }

 private:
  std::atomic<int> sent_ = 0;
  std::vector<std::jthread> senders_;
};

/// Raises this process's limit of open files to `wanted`, or as far as the system lets it. Gives the limit.
std::size_t RaiseFileLimit(std::size_t wanted);

}  // namespace cd::test

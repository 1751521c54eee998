// Stands between the game and its server, and spoils the exchanges that a test chooses.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace httplib {
struct Response;
}

namespace cd::test {

class LoopbackServer;

enum class Fault {
  None,
  Dropped,    ///< The request never arrives, and fails at once.
  Refused,    ///< The request never arrives; the answer is {"result": 500}.
  Failing,    ///< The request never arrives; the answer is the status 500, as from a server that has failed.
  Busy,       ///< The request never arrives; the answer is the status 429, as from a caller over its budget.
  TimedOut,   ///< The request never arrives, and nothing is heard for longer than the game waits.
  ReplyLost,  ///< The server carries it out, but nothing is heard for longer than the game waits.
  Garbled,    ///< The server carries it out, and half of the answer arrives.
  Slow,       ///< The answer arrives after two seconds.
  CutOff,     ///< The server carries it out, and the connection ends halfway through the answer.
  Late,       ///< The server carries it out, and the answer arrives after seven seconds.
  Trickled,   ///< The server carries it out, and the answer comes a byte at a time, for longer than the game waits.
};

class FlakyLink {
 public:
  /// Given the operation's name, on another thread.
  using Rule = std::function<Fault(const std::string& operation)>;

  FlakyLink(int server_port, const Clock& clock);
  ~FlakyLink();

  std::string url() const;

  /// Spoils the next request for that operation.
  void FailNext(std::string operation, Fault fault);
  /// Decides for every request from now on; an empty rule lets all through.
  void SetRule(Rule rule);

  /// How often the game has sent that operation.
  int Count(const std::string& operation) const;
  /// The requests that are waiting for the game's clock to move on.
  int held() const;

 private:
  Fault Decide(const std::string& operation);
  /// Sends the answer as the fault spoils it.
  void Spoil(httplib::Response& reply, Fault fault);
  void Hold(double seconds);

  const Clock& clock_;
  mutable std::mutex mutex_;
  Rule rule_;
  std::vector<std::pair<std::string, Fault>> planned_;
  std::vector<std::string> sent_;
  std::vector<double> release_times_;
  std::atomic<bool> closing_ = false;
  std::unique_ptr<LoopbackServer> relay_;
};

}  // namespace cd::test

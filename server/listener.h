// The server's HTTP side: one loopback port, an event loop on a few threads, and kept connections.
//
// Connections wait in the event loop, not in a thread, so idle or slow ones hold nothing but their socket. Each
// request must arrive whole within a deadline, however slowly its bytes trickle in, and a kept connection that
// carries no request for a while is closed. Near the limit of connections, those that have been longest at waiting
// for a request, sending one or taking its reply are closed first, so that a new one is always served.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cd::server {

/// A request that has arrived whole.
struct Incoming {
  std::string method;
  /// Without the query.
  std::string path;
  std::string content_type;
  std::string user_agent;
  /// The address of the peer, such as "127.0.0.1".
  std::string peer;
  /// Every header line, by name and value, in the order they came.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  /// The value of the first header of that name, whatever its case; empty when there is none.
  std::string_view Header(std::string_view name) const;
};

struct Outgoing {
  int status = 200;
  std::string type = "text/plain";
  std::string body;
  /// Further header lines, by name and value.
  std::vector<std::pair<std::string, std::string>> headers;
  /// When set, the reply is this file, or 404 if it is not a regular file.
  std::filesystem::path file;
};

struct ListenerLimits {
  /// A body may be no longer, and must state its length.
  std::size_t longest_body = 4096;
  /// From its first line to the end of its body.
  std::chrono::milliseconds request_deadline{5000};
  /// How long a kept connection may wait for its next request.
  std::chrono::milliseconds idle_deadline{30000};
  /// At most so many connections at once, and fewer when the process may not open so many files.
  std::size_t connections = 1000;
};

class Listener {
 public:
  /// Called on the listener's threads, for one request at a time per connection.
  using Handler = std::function<Outgoing(const Incoming&)>;

  /// Listens on 127.0.0.1; port 0 takes any free one. Throws when it cannot.
  Listener(int port, Handler handler, ListenerLimits limits = {});
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  int port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace cd::server

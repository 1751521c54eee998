// HTTP without threads or blocking: requests are sent, and then polled once a frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cd {

/// Fields in sending order; a name may repeat.
using Form = std::vector<std::pair<std::string, std::string>>;

/// A request that has not been sent: a form POST when it has a form, else a GET. A form is only ever sent over HTTPS
/// or to this machine.
struct HttpRequest {
  std::string url;
  std::optional<Form> form;
  std::size_t reply_limit = 8U << 20;  ///< A longer reply is an error.
  std::string user_agent;              ///< Who asks, for the server; curl's own name when empty.
  Form headers;                        ///< Further header lines, by name and value.
};

/// How long a whole transfer may take: `least`, and for a large reply as long again as its size takes at
/// `slowest_rate`. A reply that trickles in just fast enough never to stall would otherwise never end. The size is the
/// one that the reply declares, or what has come of it so far when it declares none.
struct TransferDeadline {
  std::chrono::milliseconds least{30'000};
  std::size_t slowest_rate = 8U << 10;  ///< Bytes a second: a poor mobile link.

  std::chrono::milliseconds For(std::size_t size) const {
    return least + std::chrono::milliseconds(size * 1000 / slowest_rate);
  }
};

/// A request that has been sent. It is never done before the client's next Poll.
struct HttpExchange {
  bool ok() const { return done && error.empty(); }
  /// The server itself failed or turned the request away for now, as opposed to the way to it: a status of 500 to
  /// 599, but for the two that a gateway gives when it cannot reach the server, or the server's 429 for a caller over
  /// its budget. No better signal mends either; time does.
  bool server_failed() const {
    constexpr int kTooManyRequests = 429;
    constexpr int kBadGateway = 502;
    constexpr int kGatewayTimeout = 504;
    return (status / 100 == 5 && status != kBadGateway && status != kGatewayTimeout) || status == kTooManyRequests;
  }

  bool done = false;
  float progress = 0.0f;
  int status = 0;     ///< The HTTP status; 0 until an answer has come.
  std::string error;  ///< Also set by a status outside 200 to 299.
  std::string body;
  /// The reply's `WWW-Authenticate`: what the server asks of a request that it did not take for its sender's.
  std::string challenge;
};

/// Keeps its connections for the next request, so that one costs a single round trip. A form that may have reached
/// the server is never sent again on its own, even when its connection turns out to have died under it.
class HttpClient {
 public:
  /// Certificates are always verified: against that PEM file if one is named, else against the system's.
  explicit HttpClient(std::filesystem::path trusted_certificates = {});
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  /// The exchange runs to its end even when the caller lets go of it, and fails at its deadline.
  std::shared_ptr<const HttpExchange> Send(const HttpRequest& request);

  void Poll();
  /// Polls until nothing is in flight or `limit` has passed. For runs on a simulated clock.
  void Settle(std::chrono::milliseconds limit);
  bool busy() const { return !transfers_.empty(); }
  int in_flight() const { return static_cast<int>(transfers_.size()); }

  /// For the transfers sent from now on.
  TransferDeadline deadline;

 private:
  struct Transfer;

  void* multi_;
  std::filesystem::path trusted_certificates_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace cd

/*
 * Relays the game's requests to the server, or answers in its place, as the fault chosen for each
 * one asks. `Decide` logs the operation and picks the fault; the request is then answered or
 * forwarded, and last the reply is delayed or spoiled. Delays run on the game's clock, so they end
 * only when that moves on or the link closes. Handlers run on other threads than the test, so one
 * mutex guards the plans, the log and the release times.
 */
#include "tests/support/flaky_link.h"

#include <algorithm>

#include "tests/support/loopback_server.h"

namespace cd::test {
namespace {

constexpr double kBeyondPatience = 6.0;
constexpr double kSlowSeconds = 2.0;
constexpr double kLateSeconds = 7.0;
constexpr double kTrickleSeconds = 0.9;
constexpr int kBadGateway = 502;
constexpr int kInternalServerError = 500;
constexpr int kTooManyRequests = 429;
constexpr char kJson[] = "application/json";

}  // namespace

FlakyLink::FlakyLink(int server_port, const Clock& clock) : clock_(clock) {
  const auto relay = [this, server_port](const httplib::Request& request, httplib::Response& reply) {
    const Fault fault = Decide(request.get_param_value("uri"));
    // Stands for a dropped or timed-out request, and also when the server gives no answer below.
    reply.status = kBadGateway;
    if (fault == Fault::Refused) {
      reply.status = 200;
      reply.set_content(R"({"result":500})", kJson);
    } else if (fault == Fault::Failing) {
      reply.status = kInternalServerError;
    } else if (fault == Fault::Busy) {
      reply.status = kTooManyRequests;
    } else if (fault != Fault::Dropped && fault != Fault::TimedOut) {
      httplib::Client server("127.0.0.1", server_port);
      server.set_tcp_nodelay(true);
      // The proof of who asks, and the key of a request that pays.
      httplib::Headers forwarded;
      for (const char* name : {"Authorization", "Idempotency-Key"}) {
        if (request.has_header(name)) forwarded.emplace(name, request.get_header_value(name));
      }
      if (const auto answer = server.Post("/", forwarded, request.body, request.get_header_value("Content-Type"))) {
        reply.status = answer->status;
        reply.set_content(answer->body, kJson);
        // What the server asks of a request that does not prove its account.
        if (answer->has_header("WWW-Authenticate")) {
          reply.set_header("WWW-Authenticate", answer->get_header_value("WWW-Authenticate"));
        }
      }
    }
    // Of the 12 bytes of `{"result":0}`, the first six, `{"resu`, and the added one arrive.
    if (fault == Fault::Garbled) reply.body = reply.body.substr(0, reply.body.size() / 2) + '\x7f';
    if (fault == Fault::TimedOut || fault == Fault::ReplyLost) Hold(kBeyondPatience);
    if (fault == Fault::Slow) Hold(kSlowSeconds);
    if (fault == Fault::Late) Hold(kLateSeconds);
    if (fault == Fault::CutOff || fault == Fault::Trickled) Spoil(reply, fault);
  };
  relay_ = std::make_unique<LoopbackServer>([&](httplib::Server& routes) { routes.Post("/", relay); });
}

// Frees the handlers waiting in `Hold`. `relay_`, declared last, is destroyed first, while the
// mutex still exists.
FlakyLink::~FlakyLink() { closing_ = true; }

std::string FlakyLink::url() const { return relay_->url() + "/"; }

void FlakyLink::FailNext(std::string operation, Fault fault) {
  const std::scoped_lock lock(mutex_);
  planned_.emplace_back(std::move(operation), fault);
}

void FlakyLink::SetRule(Rule rule) {
  const std::scoped_lock lock(mutex_);
  rule_ = std::move(rule);
}

int FlakyLink::Count(const std::string& operation) const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count(sent_, operation));
}

// Release times are never removed, so past ones are filtered out: a two-second hold begun at 10
// counts until the clock reads 12.
int FlakyLink::held() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count_if(release_times_, [this](double at) { return at > clock_.Elapsed(); }));
}

Fault FlakyLink::Decide(const std::string& operation) {
  const std::scoped_lock lock(mutex_);
  sent_.push_back(operation);
  const auto plan = std::ranges::find(planned_, operation, &std::pair<std::string, Fault>::first);
  // A plan goes before the rule and serves once. The rule runs under the lock, so it must not call
  // `Count` or `held`.
  if (plan == planned_.end()) return rule_ ? rule_(operation) : Fault::None;
  const Fault fault = plan->second;
  planned_.erase(plan);
  return fault;
}

// The provider runs after the handler has returned, so it keeps its own copy of the body.
void FlakyLink::Spoil(httplib::Response& reply, Fault fault) {
  const std::string body = std::move(reply.body);
  const auto send = [this, body, fault](std::size_t offset, std::size_t, httplib::DataSink& sink) {
    if (fault == Fault::CutOff) {
      sink.write(body.data(), body.size() / 2);
      return false;
    }
    // At 0.9 seconds a byte, an answer of 20 bytes takes 18 seconds.
    Hold(kTrickleSeconds);
    return sink.write(body.data() + offset, 1);
  };
  reply.set_content_provider(body.size(), kJson, send);
}

void FlakyLink::Hold(double seconds) {
  const double until = clock_.Elapsed() + seconds;
  {
    // Locked only for the entry, so that `held` and other requests can go on during the wait.
    const std::scoped_lock lock(mutex_);
    release_times_.push_back(until);
  }
  while (clock_.Elapsed() < until && !closing_) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace cd::test

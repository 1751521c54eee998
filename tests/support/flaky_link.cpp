#include "tests/support/flaky_link.h"

#include <algorithm>

#include "tests/support/loopback_server.h"

namespace cd::test {
namespace {

constexpr double kBeyondPatience = 6.0;
constexpr double kSlowSeconds = 2.0;
constexpr int kBadGateway = 502;
constexpr int kInternalServerError = 500;
constexpr char kJson[] = "application/json";

}  // namespace

FlakyLink::FlakyLink(int server_port, const Clock& clock) : clock_(clock) {
  const auto relay = [this, server_port](const httplib::Request& request, httplib::Response& reply) {
    const Fault fault = Decide(request.get_param_value("uri"));
    reply.status = kBadGateway;
    if (fault == Fault::Refused) {
      reply.status = 200;
      reply.set_content(R"({"result":500})", kJson);
    } else if (fault == Fault::Failing) {
      reply.status = kInternalServerError;
    } else if (fault != Fault::Dropped && fault != Fault::TimedOut) {
      httplib::Client server("127.0.0.1", server_port);
      server.set_tcp_nodelay(true);
      const httplib::Headers proof = {{"Authorization", request.get_header_value("Authorization")}};
      if (const auto answer = server.Post("/", proof, request.body, request.get_header_value("Content-Type"))) {
        reply.status = answer->status;
        reply.set_content(answer->body, kJson);
      }
    }
    if (fault == Fault::Garbled) reply.body = reply.body.substr(0, reply.body.size() / 2) + '\x7f';
    if (fault == Fault::TimedOut || fault == Fault::ReplyLost) Hold(kBeyondPatience);
    if (fault == Fault::Slow) Hold(kSlowSeconds);
  };
  relay_ = std::make_unique<LoopbackServer>([&](httplib::Server& routes) { routes.Post("/", relay); });
}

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

int FlakyLink::held() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count_if(release_times_, [this](double at) { return at > clock_.Elapsed(); }));
}

Fault FlakyLink::Decide(const std::string& operation) {
  const std::scoped_lock lock(mutex_);
  sent_.push_back(operation);
  const auto plan = std::ranges::find(planned_, operation, &std::pair<std::string, Fault>::first);
  if (plan == planned_.end()) return rule_ ? rule_(operation) : Fault::None;
  const Fault fault = plan->second;
  planned_.erase(plan);
  return fault;
}

void FlakyLink::Hold(double seconds) {
  const double until = clock_.Elapsed() + seconds;
  {
    const std::scoped_lock lock(mutex_);
    release_times_.push_back(until);
  }
  while (clock_.Elapsed() < until && !closing_) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace cd::test

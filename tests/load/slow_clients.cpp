#include "tests/load/slow_clients.h"

#include <algorithm>
#include <mutex>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cd::test {
namespace {

constexpr auto kPatience = std::chrono::seconds(3);
constexpr int kPromisedBody = 100;
/// How soon a closed idle connection is opened again.
constexpr auto kReopenInterval = std::chrono::milliseconds(10);

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error(fmt::format("cannot connect to port {}", port));
  }
  return socket;
}

void SendAll(int socket, std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

/// Headers that never end.
char TrickledByte(std::size_t index) {
  constexpr std::string_view kStart = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
  return index < kStart.size() ? kStart[index] : 'a';
}

bool IsOpen(int socket) {
  for (char bytes[512];;) {
    const ssize_t got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got > 0) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto rank = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
  std::ranges::nth_element(values, rank);
  return *rank;
}

}  // namespace

SlowClients::SlowClients(int port, const Crowd& crowd) : port_(port), idle_(crowd.idle), pause_(crowd.pause) {
  for (int each = 0; each < crowd.idle; ++each) sockets_.push_back(Connect(port));
  for (int each = 0; each < crowd.short_bodies; ++each) {
    const int socket = sockets_.emplace_back(Connect(port));
    SendAll(socket, fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\nuri=get",
                                kPromisedBody));
  }
  for (int each = 0; each < crowd.trickling; ++each) trickling_.push_back(sockets_.emplace_back(Connect(port)));
  trickler_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    for (std::size_t sent = 0; !stop.stop_requested(); ++sent) {
      for (const int socket : trickling_) SendAll(socket, std::string(1, TrickledByte(sent)));
      std::unique_lock lock(mutex);
      woken.wait_for(lock, stop, pause_, [] { return false; });
    }
  });
  if (crowd.reopen) reopener_ = std::jthread([this](std::stop_token stop) { Reopen(stop); });
}

SlowClients::~SlowClients() {
  for (std::jthread* thread : {&trickler_, &reopener_}) {
    thread->request_stop();
    if (thread->joinable()) thread->join();
  }
  for (const int socket : sockets_) close(socket);
}

int SlowClients::StillOpen() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(std::ranges::count_if(sockets_, IsOpen));
}

void SlowClients::Reopen(std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  while (!stop.stop_requested()) {
    for (int each = 0; each < idle_; ++each) {
      const std::scoped_lock lock(mutex_);
      if (IsOpen(sockets_[each])) continue;
      if (sockets_[each] >= 0) close(sockets_[each]);
      try {
        sockets_[each] = Connect(port_);
      } catch (const std::runtime_error&) {
        sockets_[each] = -1;
      }
    }
    std::unique_lock lock(mutex);
    woken.wait_for(lock, stop, kReopenInterval, [] { return false; });
  }
}

LoadFigures AskForAccounts(int port, int viewer_id, int clients, std::chrono::milliseconds span,
                           const std::string& device_secret) {
  const std::string form = fmt::format("uri=get_user&viewerId={}", viewer_id);
  const httplib::Headers headers = {{"Authorization", "Bearer " + device_secret}};
  const auto end = std::chrono::steady_clock::now() + span;
  std::mutex mutex;
  std::vector<double> times;
  LoadFigures figures;
  {
    std::vector<std::jthread> players;
    for (int each = 0; each < clients; ++each) {
      players.emplace_back([&] {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(kPatience);
        client.set_read_timeout(kPatience);
        std::vector<double> mine;
        int failed = 0;
        while (std::chrono::steady_clock::now() < end) {
          const auto start = std::chrono::steady_clock::now();
          const httplib::Result reply = client.Post("/", headers, form, "application/x-www-form-urlencoded");
          mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
          if (!reply || reply->status != 200) ++failed;
        }
        const std::scoped_lock lock(mutex);
        times.insert(times.end(), mine.begin(), mine.end());
        figures.failed += failed;
      });
    }
  }
  figures.answered = static_cast<int>(times.size()) - figures.failed;
  figures.p99_ms = Percentile99(times);
  figures.per_second = figures.answered / std::chrono::duration<double>(span).count();
  return figures;
}

RefusedFlood::RefusedFlood(int port, int viewer_id, int connections) {
  const std::string form = fmt::format("uri=get_user&viewerId={}", viewer_id);
  const httplib::Headers headers = {{"Authorization", "Bearer " + std::string(32, '0')}};
  for (int each = 0; each < connections; ++each) {
    senders_.emplace_back([=, this](std::stop_token stop) {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_read_timeout(kPatience);
      while (!stop.stop_requested()) {
        client.Post("/", headers, form, "application/x-www-form-urlencoded");
        ++sent_;
      }
    });
  }
}

std::size_t RaiseFileLimit(std::size_t wanted) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = std::min<rlim_t>(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  return limit.rlim_cur;
}

}  // namespace cd::test

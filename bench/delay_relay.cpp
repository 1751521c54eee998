#include "bench/delay_relay.h"

#include <algorithm>
#include <array>
#include <deque>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 64;
constexpr std::size_t kChunk = 64 << 10;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int Socket() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) throw std::runtime_error("the relay cannot open a socket");
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return socket;
}

/// Bytes that arrived on one side, and when they may leave on the other. Empty bytes stand for the end of the stream.
struct Chunk {
  Clock::time_point due;
  std::string bytes;
};

/// One direction of a connection.
struct Stream {
  int from = -1;
  int to = -1;
  /// No bytes leave before this, which is how a new connection pays for its handshake.
  Clock::time_point not_before;
  std::deque<Chunk> queue;
  std::size_t sent = 0;  ///< Of the front chunk.
  bool read_all = false;
  bool done = false;  ///< The end has been passed on.
  bool broken = false;

  bool ready(Clock::time_point now) const { return !done && !queue.empty() && queue.front().due <= now; }

  /// Reads what the `from` side has; an error ends the stream as its end would.
  void Read(Clock::time_point now, std::chrono::milliseconds delay) {
    std::array<char, kChunk> buffer{};
    const ssize_t count = recv(from, buffer.data(), buffer.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    read_all = count <= 0;
    const Clock::time_point due = std::max(now + delay, not_before);
    queue.push_back({due, count > 0 ? std::string(buffer.data(), static_cast<std::size_t>(count)) : std::string()});
  }

  /// Passes on what is due.
  void Write(Clock::time_point now) {
    while (ready(now)) {
      Chunk& chunk = queue.front();
      if (chunk.bytes.empty()) {
        shutdown(to, SHUT_WR);
        done = true;
        return;
      }
      const ssize_t count = send(to, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
      if (count < 0) {
        broken = errno != EAGAIN && errno != EINTR;
        return;
      }
      sent += static_cast<std::size_t>(count);
      if (sent < chunk.bytes.size()) return;
      sent = 0;
      queue.pop_front();
    }
  }
};

struct Connection {
  Connection(int client, int server, Clock::time_point accepted, std::chrono::milliseconds one_way)
      : up{.from = client, .to = server, .not_before = accepted + 3 * one_way},
        down{.from = server, .to = client, .not_before = accepted} {}
  ~Connection() {
    close(up.from);
    close(up.to);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// A side that broke ends the whole connection, as a reset would.
  bool over() const { return (up.done && down.done) || up.broken || down.broken; }

  Stream up;    ///< From the client to the server.
  Stream down;  ///< From the server to the client.
};

}  // namespace

DelayRelay::DelayRelay(int upstream_port, std::chrono::milliseconds one_way)
    : upstream_port_(upstream_port), one_way_(one_way), listener_(Socket()), wake_(eventfd(0, EFD_CLOEXEC)) {
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, kBacklog) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the relay cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

DelayRelay::~DelayRelay() {
  thread_.request_stop();
  const std::uint64_t one = 1;
  (void)!write(wake_, &one, sizeof one);
  thread_.join();
  close(listener_);
  close(wake_);
}

void DelayRelay::Run(const std::stop_token& stop) {
  std::list<Connection> connections;
  std::vector<pollfd> watched;
  std::vector<Stream*> readers;
  while (!stop.stop_requested()) {
    Clock::time_point now = Clock::now();
    Clock::time_point next = now + std::chrono::seconds(1);
    watched = {{.fd = listener_, .events = POLLIN}, {.fd = wake_, .events = POLLIN}};
    readers.clear();
    for (Connection& connection : connections) {
      for (Stream* stream : {&connection.up, &connection.down}) {
        if (!stream->read_all) {
          watched.push_back({.fd = stream->from, .events = POLLIN});
          readers.push_back(stream);
        }
        if (stream->done || stream->queue.empty()) continue;
        // A chunk that is due waits for room; one that is not, for its time.
        if (stream->ready(now)) {
          watched.push_back({.fd = stream->to, .events = POLLOUT});
          readers.push_back(nullptr);
        } else {
          next = std::min(next, stream->queue.front().due);
        }
      }
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(next - now, Clock::duration::zero()));
    poll(watched.data(), watched.size(), static_cast<int>(wait.count()));

    now = Clock::now();
    for (std::size_t index = 2; index < watched.size(); ++index) {
      if (readers[index - 2] && (watched[index].revents & (POLLIN | POLLHUP | POLLERR))) {
        readers[index - 2]->Read(now, one_way_);
      }
    }
    if (watched[0].revents & POLLIN) {
      for (int client; (client = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        const int server = Socket();
        const sockaddr_in address = Loopback(upstream_port_);
        // On loopback a connect is all but immediate; its cost on the network is paid by holding the first bytes.
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
          close(server);
          close(client);
          continue;
        }
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connections.emplace_back(client, server, now, one_way_);
        ++connections_;
      }
    }
    for (Connection& connection : connections) {
      connection.up.Write(now);
      connection.down.Write(now);
    }
    connections.remove_if([](const Connection& connection) { return connection.over(); });
  }
}

}  // namespace cd

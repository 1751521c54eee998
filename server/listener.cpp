#include "server/listener.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cd::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
/// The threads share the connections; a request takes one of them only while its reply is made.
constexpr unsigned kThreads = 4;
/// How often the deadlines are looked at, and so how late one may be enforced.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
constexpr auto kNever = Clock::time_point::max();
/// What the process keeps open besides its connections: the store and its log, the lock, the event loops, the
/// files being sent.
constexpr std::size_t kOtherFiles = 64;
/// Connections are closed once fewer than this share of the limit is left, so that the threads, each of which
/// takes its share of the limit, always have room for a new one between them.
constexpr std::size_t kHeadroomShare = 8;
/// How much of a reply the system may hold for a peer that has not taken it yet. Left to itself the system lets it grow
/// to megabytes for each connection, so that a crowd that never read its replies could take gigabytes of the memory
/// that all connections of the machine share; this much still sends a large reply as fast here.
constexpr int kSendBuffer = 64 << 10;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kInternalError = 500;

/// A connection as its deadline sees it.
struct Peer {
  int socket = -1;
  Clock::time_point deadline = kNever;
  /// Its place among the connections that may be closed to make room; none while its request is being answered.
  std::optional<std::list<Peer*>::iterator> place;
  /// It has been shut down, and the event loop is about to close it.
  bool closing = false;
};

/// A request from its headers until its reply is done.
struct Pending {
  Incoming request;
};

const char* Header(MHD_Connection* connection, const char* name) {
  return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

std::string PeerAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return {};
  std::array<char, INET_ADDRSTRLEN> text{};
  const auto* address = reinterpret_cast<const sockaddr_in*>(info->client_addr);
  return inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) ? text.data() : "";
}

Peer* PeerOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<Peer*>(info->socket_context) : nullptr;
}

MHD_Response* FileResponse(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status{};
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (descriptor >= 0) close(descriptor);
    return nullptr;
  }
  // The response closes the file when it is done with it.
  return MHD_create_response_from_fd(static_cast<std::size_t>(status.st_size), descriptor);
}

MHD_Result Send(MHD_Connection* connection, Outgoing reply) {
  MHD_Response* response = reply.file.empty() ? nullptr : FileResponse(reply.file);
  if (!reply.file.empty() && !response) reply = {.status = kNotFound};
  if (!response) {
    response = MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
  }
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type.c_str());
  for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  return queued;
}

MHD_Result KeepHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
  static_cast<std::vector<std::pair<std::string, std::string>>*>(headers)->emplace_back(name, value ? value : "");
  return MHD_YES;
}

/// Refuses a body that does not state its length, that comes encoded, or that is too long.
std::optional<int> RefuseBody(MHD_Connection* connection, std::size_t longest) {
  const char* length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (!length || Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING) ||
      Header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING)) {
    return kLengthRequired;
  }
  std::size_t size = 0;
  const char* end = length + std::strlen(length);
  const auto [stop, error] = std::from_chars(length, end, size);
  if (error == std::errc::result_out_of_range) return kTooLarge;
  if (error != std::errc{} || stop != end) return kBadRequest;
  if (size > longest) return kTooLarge;
  return std::nullopt;
}

/// The limit of connections, within what the process may open, and at least a few for each thread.
std::size_t ConnectionLimit(std::size_t wanted) {
  constexpr std::size_t kFewest = 2 * kThreads;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    wanted =
        std::min(wanted, static_cast<std::size_t>(files.rlim_cur) - std::min<std::size_t>(files.rlim_cur, kOtherFiles));
  }
  return std::max(wanted, kFewest);
}

}  // namespace

std::string_view Incoming::Header(std::string_view name) const {
  const auto same = [&](const auto& header) {
    return std::ranges::equal(header.first, name, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto found = std::ranges::find_if(headers, same);
  return found == headers.end() ? std::string_view() : std::string_view(found->second);
}

struct Listener::State {
  Handler handler;
  ListenerLimits limits;
  MHD_Daemon* daemon = nullptr;

  /// Past so many open connections, the longest idle or slow are closed.
  std::size_t room = 0;

  std::mutex mutex;
  std::unordered_set<Peer*> peers;
  /// Of the peers, those that are not closing.
  std::size_t open = 0;
  /// Those that wait for a request, or are sending one or taking its reply, the longest at it first. On this machine
  /// a player's request and reply take a moment, so one that has taken longer is closed before a newcomer is turned
  /// away, and a new connection, whose request may not have been read yet, is closed last.
  std::list<Peer*> closable;
  std::condition_variable_any wake;
  std::jthread sweeper;

  /// A request has begun: it has until its deadline to arrive whole.
  void SetArriving(MHD_Connection* connection) {
    if (Peer* peer = PeerOf(connection)) {
      const std::scoped_lock lock(mutex);
      peer->deadline = Clock::now() + limits.request_deadline;
      Queue(*peer);
    }
  }

  /// A request is whole: its reply takes as long as it takes, and nothing closes it meanwhile.
  void SetAnswering(MHD_Connection* connection) {
    if (Peer* peer = PeerOf(connection)) {
      const std::scoped_lock lock(mutex);
      peer->deadline = kNever;
      Unqueue(*peer);
    }
  }

  /// A reply is being sent, as fast as the peer takes it.
  void SetSending(MHD_Connection* connection) {
    if (Peer* peer = PeerOf(connection)) {
      const std::scoped_lock lock(mutex);
      Queue(*peer);
    }
  }

  /// The connection waits for its next request.
  void SetIdle(MHD_Connection* connection) {
    if (Peer* peer = PeerOf(connection)) {
      const std::scoped_lock lock(mutex);
      Wait(*peer);
    }
  }

  void Wait(Peer& peer) {
    Queue(peer);
    peer.deadline = Clock::now() + limits.idle_deadline;
  }

  /// Puts the peer last among those that may be closed, unless it is closing already.
  void Queue(Peer& peer) {
    Unqueue(peer);
    if (!peer.closing) peer.place = closable.insert(closable.end(), &peer);
  }

  void Unqueue(Peer& peer) {
    if (peer.place) closable.erase(*std::exchange(peer.place, std::nullopt));
  }

  /// Ends a connection as its peer would, so that the event loop closes it in its own time.
  void Close(Peer& peer) {
    shutdown(peer.socket, SHUT_RDWR);
    peer.deadline = kNever;
    Unqueue(peer);
    if (!std::exchange(peer.closing, true)) --open;
  }

  void Sweep(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      wake.wait_for(lock, stop, kSweepInterval, [] { return false; });
      const Clock::time_point now = Clock::now();
      for (Peer* peer : peers) {
        if (peer->deadline <= now) Close(*peer);
      }
    }
  }

  /// Closes the connections that have been longest at waiting for a request, sending one or taking its reply until
  /// there is room again, but never `newcomer`, which stands last, nor one whose request is being answered.
  void MakeRoom(const Peer* newcomer) {
    while (open > room && closable.front() != newcomer) Close(*closable.front());
  }

  static void Notify(void* self, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
    State& state = *static_cast<State*>(self);
    const std::scoped_lock lock(state.mutex);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      auto* peer = new Peer{.socket = info->connect_fd};
      setsockopt(peer->socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
      state.peers.insert(peer);
      ++state.open;
      state.Wait(*peer);
      *context = peer;
      state.MakeRoom(peer);
    } else if (auto* peer = static_cast<Peer*>(*context)) {
      // Called before the socket is closed, so the sweeper never touches a number that has been handed out again.
      state.Unqueue(*peer);
      if (!peer->closing) --state.open;
      state.peers.erase(peer);
      delete peer;
      *context = nullptr;
    }
  }

  /// Called when a request's first line has arrived.
  static void* FirstLine(void* self, const char*, MHD_Connection* connection) {
    State& state = *static_cast<State*>(self);
    state.SetArriving(connection);
    return nullptr;
  }

  static void Completed(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    State& state = *static_cast<State*>(self);
    delete static_cast<Pending*>(std::exchange(*context, nullptr));
    state.SetIdle(connection);
  }

  static MHD_Result Answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                           const char* /*version*/, const char* upload, std::size_t* upload_size, void** context) {
    State& state = *static_cast<State*>(self);
    auto* pending = static_cast<Pending*>(*context);
    if (!pending) {
      const auto header = [&](const char* name) -> std::string {
        const char* value = Header(connection, name);
        return value ? value : "";
      };
      *context = pending = new Pending{{.method = method,
                                        .path = url,
                                        .content_type = header(MHD_HTTP_HEADER_CONTENT_TYPE),
                                        .user_agent = header(MHD_HTTP_HEADER_USER_AGENT),
                                        .peer = PeerAddress(connection)}};
      MHD_get_connection_values(connection, MHD_HEADER_KIND, &KeepHeader, &pending->request.headers);
      if (pending->request.method == MHD_HTTP_METHOD_POST) {
        if (const std::optional<int> refusal = RefuseBody(connection, state.limits.longest_body)) {
          return Send(connection, {.status = *refusal});
        }
      }
      return MHD_YES;
    }
    if (*upload_size != 0) {
      std::string& body = pending->request.body;
      if (body.size() + *upload_size > state.limits.longest_body) return Send(connection, {.status = kTooLarge});
      body.append(upload, *upload_size);
      *upload_size = 0;
      return MHD_YES;
    }
    state.SetAnswering(connection);
    Outgoing reply;
    try {
      reply = state.handler(pending->request);
    } catch (const std::exception& error) {
      fmt::print(stderr, "A request failed: {}\n", error.what());
      reply = {.status = kInternalError};
    }
    state.SetSending(connection);
    return Send(connection, std::move(reply));
  }
};

Listener::Listener(int port, Handler handler, ListenerLimits limits) : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  state_->limits = limits;
  const std::size_t connections = ConnectionLimit(limits.connections);
  state_->room = connections - std::max<std::size_t>(connections / kHeadroomShare, 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  const auto idle_seconds =
      static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(limits.idle_deadline).count());
  State* state = state_.get();
  state->daemon = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL, static_cast<std::uint16_t>(port), nullptr, nullptr,
      &State::Answer, state, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_THREAD_POOL_SIZE, kThreads,
      MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(connections), MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds,
      MHD_OPTION_NOTIFY_CONNECTION, &State::Notify, state, MHD_OPTION_NOTIFY_COMPLETED, &State::Completed, state,
      MHD_OPTION_URI_LOG_CALLBACK, &State::FirstLine, state, MHD_OPTION_END);
  if (!state->daemon) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
  state->sweeper = std::jthread([state](std::stop_token stop) { state->Sweep(stop); });
}

Listener::~Listener() {
  state_->sweeper.request_stop();
  state_->sweeper.join();
  MHD_stop_daemon(state_->daemon);
}

int Listener::port() const { return MHD_get_daemon_info(state_->daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace cd::server

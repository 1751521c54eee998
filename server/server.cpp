/*
 * Builds the game server out of its catalog, store, service and listener, and routes each HTTP
 * request that the listener hands over. A POST to "/" goes to the service as a form, and its reply
 * comes back as JSON. GET and HEAD reach the maintenance flag, the bundle files and the news page,
 * and whatever matches none of these gets a 404.
 */
#include "server/server.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "rules/headers.h"
#include "server/listener.h"
#include "server/news.h"
#include "server/service.h"

namespace cd::server {
namespace {

constexpr const char* kMaintenancePath = "/check/maintenance.txt";
constexpr std::string_view kBundlePrefix = "/Android/";
constexpr std::size_t kLongestBundleName = 64;
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
// `Route` compares a reply's status with the constant from the rules, so the two must stay the
// same number.
static_assert(std::to_underlying(HttpStatus::Unauthorized) == rules::kUnprovenStatus);

/// Letters, digits, '_' and '-', so that a name cannot leave the folder.
bool IsBundleName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestBundleName && std::ranges::all_of(name, [](char each) {
    // The cast matters: `isalnum` is undefined for the negative values that a char may hold.
    return std::isalnum(static_cast<unsigned char>(each)) || each == '_' || each == '-';
  });
}

/// The game names itself "ConceptDungeon/1.2.3"; anything else gives the empty text.
std::string GameVersion(std::string_view user_agent) {
  constexpr std::string_view kGame = "ConceptDungeon/";
  if (!user_agent.starts_with(kGame)) return {};
  const std::string_view rest = user_agent.substr(kGame.size());
  // "ConceptDungeon/1.2.3 extra" gives "1.2.3"; without a space, `find` gives npos and the whole
  // rest is taken.
  return std::string(rest.substr(0, rest.find(' ')));
}

Outgoing Route(Service& service, const content::Catalog& catalog, const ServerOptions& options,
               const Incoming& request) {
  constexpr const char* kJson = "application/json; charset=utf-8";
  const std::string_view path = request.path;
  if (request.method == "POST" && path == "/") {
    // Matched as a prefix, since a charset may follow the type. A body of another type is passed
    // on as an empty form, which leaves the answer to the service.
    const bool form = request.content_type.starts_with(kFormType);
    const std::string version = GameVersion(request.user_agent);
    const Sender sender{.game_version = version,
                        .device_secret = DeviceSecret(request.Header(rules::kSecretHeader)),
                        .caller = request.peer};
    const Reply reply = service.Answer(form ? request.body : "", sender, request.Header(rules::kRequestKeyHeader));
    Outgoing outgoing{.status = std::to_underlying(reply.status), .type = kJson, .body = reply.body};
    if (outgoing.status == rules::kUnprovenStatus) {
      outgoing.headers.emplace_back(rules::kChallengeHeader, rules::kUnprovenChallenge);
    }
    return outgoing;
  }
  if (request.method != "GET" && request.method != "HEAD") return {.status = std::to_underlying(HttpStatus::NotFound)};
  if (path == kMaintenancePath) return {.body = service.maintenance() ? "1" : "0"};
  if (path.starts_with(kBundlePrefix) && IsBundleName(path.substr(kBundlePrefix.size()))) {
    return {.type = "application/octet-stream",
            .file = options.host_dir / "Android" / std::string(path.substr(kBundlePrefix.size()))};
  }
  if (path == kNewsPath) {
    // Made anew for each request; when there is no page, control falls through to the 404.
    std::optional<std::string> page = NewsPage(options.catalog_dir / "news.html", catalog, options.rules);
    if (page) return {.type = "text/html; charset=utf-8", .body = std::move(*page)};
  }
  return {.status = std::to_underlying(HttpStatus::NotFound)};
}

}  // namespace

// Follows Linux's link to the running executable, so the current directory plays no part.
std::filesystem::path ProgramDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Server::Server(ServerOptions options)
    : catalog_(content::LoadCatalog(options.catalog_dir)),
      store_(options.data_dir / "players.db"),
      service_(std::make_unique<Service>(catalog_, store_, options)) {
  // Comes last, since requests may arrive as soon as the listener exists and `Route` needs the
  // finished service. The lambda holds its own copy of `options`, because the parameter is gone
  // once the constructor returns.
  listener_ = std::make_unique<Listener>(
      options.port, [this, options](const Incoming& request) { return Route(*service_, catalog_, options, request); });
  // Asked of the listener, as the port in the options may be 0.
  port_ = listener_->port();
}

// Defined here, where `Service` and `Listener` are complete types, as `unique_ptr` requires.
// Members go in reverse order of declaration, so the listener ends before the service, store and
// catalog that its requests use.
Server::~Server() = default;

std::string Server::url() const { return fmt::format("http://127.0.0.1:{}", port_); }

int Server::RegisterPlayer(std::string_view device_secret) { return service_->RegisterPlayer(device_secret); }

void Server::SetMaintenance(bool maintenance) { service_->SetMaintenance(maintenance); }

void Server::SetLowestVersion(std::string version) { service_->SetLowestVersion(std::move(version)); }

}  // namespace cd::server

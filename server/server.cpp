#include "server/server.h"

#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "content/stage/stage.h"
#include "server/service.h"

namespace cd::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestBody = 4096;
constexpr std::size_t kWorkers = 4;
/// No dot and no slash, so a name cannot leave the folder.
constexpr const char* kBundlePath = R"(/Android/([\w-]{1,64}))";

void SendFile(httplib::Response& response, const std::filesystem::path& file, const char* type) {
  if (std::filesystem::is_regular_file(file)) {
    response.set_content(content::ReadFile(file), type);
  } else {
    response.status = std::to_underlying(HttpStatus::NotFound);
  }
}

/// The limit on a body's length holds only for one that states its length and comes as it is.
httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
  const bool bodiless = request.method == "GET" || request.method == "HEAD";
  const bool encoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
  if (bodiless || (request.has_header("Content-Length") && !encoded))
    return httplib::Server::HandlerResponse::Unhandled;
  response.status = std::to_underlying(HttpStatus::LengthRequired);
  return httplib::Server::HandlerResponse::Handled;
}

void Configure(httplib::Server& http) {
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http.set_payload_max_length(kLongestBody);
  http.set_pre_routing_handler(RefuseUnboundedBody);
  http.set_tcp_nodelay(true);
  // An idle connection would hold a worker, and with it the server's end.
  http.set_keep_alive_max_count(1);
  // By default the port would be shared in silence with a server that is already running.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
    response.status = std::to_underlying(HttpStatus::InternalError);
    try {
      std::rethrow_exception(std::move(thrown));
    } catch (const std::exception& error) {
      fmt::print(stderr, "A request failed: {}\n", error.what());
    }
  });
}

void AddRoutes(httplib::Server& http, Service& service, const ServerOptions& options) {
  http.Post("/", [&service](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = service.Answer(Form(request.params));
    response.status = std::to_underlying(reply.status);
    response.set_content(reply.body, "application/json; charset=utf-8");
  });
  http.Get(R"(/check/maintenance\.txt)", [&service](const httplib::Request&, httplib::Response& response) {
    response.set_content(service.maintenance() ? "1" : "0", "text/plain");
  });
  http.Get(kBundlePath,
           [folder = options.host_dir / "Android"](const httplib::Request& request, httplib::Response& response) {
             SendFile(response, folder / request.matches.str(1), "application/octet-stream");
           });
  http.Get(kNewsPath, [page = options.catalog_dir / "news.html"](const httplib::Request&, httplib::Response& response) {
    SendFile(response, page, "text/html; charset=utf-8");
  });
}

int Bind(httplib::Server& http, int port) {
  const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
  return bound;
}

}  // namespace

std::filesystem::path ProgramDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Server::Server(ServerOptions options)
    : catalog_(content::LoadCatalog(options.catalog_dir)),
      store_(options.data_dir / "players.db"),
      service_(std::make_unique<Service>(catalog_, store_, options)),
      http_(std::make_unique<httplib::Server>()) {
  Configure(*http_);
  AddRoutes(*http_, *service_, options);
  port_ = Bind(*http_, options.port);
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // Stopping has no effect on a listener that has not begun.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Server::~Server() {
  http_->stop();
  listener_.join();
}

std::string Server::url() const { return fmt::format("http://{}:{}", kLoopback, port_); }

int Server::RegisterPlayer() { return service_->RegisterPlayer(); }

void Server::SetMaintenance(bool maintenance) { service_->SetMaintenance(maintenance); }

void Server::SetLowestVersion(std::string version) { service_->SetLowestVersion(std::move(version)); }

}  // namespace cd::server

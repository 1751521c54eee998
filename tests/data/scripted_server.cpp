/*
 * Serves one GET path and one POST path on a loopback port from a thread of its own, answering
 * with the text that a test has stored for the operation. The handler runs on the server's
 * threads, so the answers and the log are reached under `mutex_`. A request that meets `kSilence`
 * blocks its thread until the destructor sets `closing_`.
 */
#include "tests/data/scripted_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace cd::test {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr long kValidSeconds = 3600;

template <typename T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  return {object, release};
}

std::unique_ptr<httplib::Server> MakeTlsServer(const std::filesystem::path& certificate_file) {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto owned = Own(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Subject and issuer are the same and the certificate is signed with its own key, so the written
  // file can serve a client as its trusted root.
  X509_set_issuer_name(certificate, name);
  const auto address =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields set above, so signing comes after them.
  X509_sign(certificate, key.get(), EVP_sha256());

  const auto file = Own(BIO_new_file(certificate_file.c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

ScriptedServer::ScriptedServer(const std::filesystem::path& certificate)
    : server_(certificate.empty() ? std::make_unique<httplib::Server>() : MakeTlsServer(certificate)) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    const std::string body = Receive(request.method == "GET" ? kFlag : request.get_param_value("uri"));
    if (body == kSilence) {
      // Set before blocking, so that a test can tell that waiting for this answer is pointless.
      silent_ = true;
      closing_.wait(false);
    }
    // An error's body is sound, so that only its status can fail the exchange.
    if (body == kServerError) response.status = 500;
    response.set_content(body == kServerError ? "0" : body, "text/plain");
  };
  server_->Get("/check/maintenance.txt", handle).Post("/", handle).set_tcp_nodelay(true);
  // Binding here yields the port for the URL before the listener thread starts.
  url_ = fmt::format("{}://{}:{}", certificate.empty() ? "http" : "https", kHost, server_->bind_to_any_port(kHost));
  listener_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // The flag has to change before the notification, or a woken handler would find it false and
  // wait again. Both come before the stop, as a blocked handler would keep the listener thread
  // from ending.
  closing_ = true;
  closing_.notify_all();
  server_->stop();
}

void ScriptedServer::Answer(const std::string& operation, std::string body) {
  const std::scoped_lock lock(mutex_);
  answers_[operation] = std::move(body);
}

std::vector<std::string> ScriptedServer::Received() {
  const std::scoped_lock lock(mutex_);
  return received_;
}

std::string ScriptedServer::Receive(const std::string& operation) {
  const std::scoped_lock lock(mutex_);
  received_.push_back(operation);
  // An operation without a stored answer gets an empty body.
  return answers_[operation];
}

}  // namespace cd::test

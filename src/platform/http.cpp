#include "platform/http.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

#include "platform/url.h"

namespace cd {
namespace {

// A transfer that has stood still for this long has failed, whether or not anyone still waits for it.
constexpr long kStallSeconds = 20;
// A kept connection is used again only within this time, well inside the game server's own 30 seconds, so that it
// is not closed at the other end while a request is on its way.
constexpr long kReuseSeconds = 20;

std::string EncodeForm(const Form& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return encoded;
}

}  // namespace

struct HttpClient::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  /// The form goes out through here rather than as a block that curl holds, so that curl cannot rewind it: when a
  /// kept connection dies after the form has left, the transfer fails instead of being sent again in silence.
  static std::size_t Supply(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t taken = std::min(size * count, transfer.form.size() - transfer.form_sent);
    std::copy_n(transfer.form.data() + transfer.form_sent, taken, buffer);
    transfer.form_sent += taken;
    return taken;
  }

  static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.exchange->body;
    if (body.size() + count > transfer.reply_limit) return 0;
    curl_off_t length = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Room for the whole reply at once: a bundle of many megabytes that grew piece by piece was copied again and again,
    // all in the frame in which it arrived.
    if (body.empty() && length > 0 && static_cast<std::size_t>(length) <= transfer.reply_limit) {
      body.reserve(static_cast<std::size_t>(length));
    }
    body.append(bytes, count);
    if (length > 0) transfer.exchange->progress = static_cast<float>(body.size()) / static_cast<float>(length);
    return count;
  }

  /// Whether the transfer has run past its deadline, by the size that it declares or what it has received. No size
  /// counts past the reply limit: a host that declares more than it may send would otherwise set its own deadline.
  bool Overdue(std::chrono::steady_clock::time_point now) const {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const std::size_t size = std::max(static_cast<std::size_t>(std::max<curl_off_t>(length, 0)), exchange->body.size());
    return now - started > deadline.For(std::min(size, reply_limit));
  }

  void Finish(std::string error) const {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (error.empty() && status / 100 != 2) error = "HTTP status " + std::to_string(status);
    exchange->status = static_cast<int>(status);
    if (curl_header* header = nullptr;
        curl_easy_header(easy, "WWW-Authenticate", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
      exchange->challenge = header->value;
    }
    exchange->error = std::move(error);
    exchange->progress = 1.0f;
    exchange->done = true;
  }

  CURLM* multi = nullptr;
  CURL* easy = curl_easy_init();
  std::size_t reply_limit = 0;
  std::string form;
  std::size_t form_sent = 0;
  curl_slist* headers = nullptr;
  TransferDeadline deadline;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  bool refused = false;
  std::shared_ptr<HttpExchange> exchange = std::make_shared<HttpExchange>();
};

HttpClient::HttpClient(std::filesystem::path trusted_certificates)
    : multi_(curl_multi_init()), trusted_certificates_(std::move(trusted_certificates)) {}

HttpClient::~HttpClient() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

std::shared_ptr<const HttpExchange> HttpClient::Send(const HttpRequest& request) {
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
  transfer.multi = multi_;
  transfer.reply_limit = request.reply_limit;
  transfer.deadline = deadline;
  transfer.refused = request.form && !IsPrivateChannel(request.url);
  if (transfer.refused) return transfer.exchange;

  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kReuseSeconds);
  if (!request.user_agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, request.user_agent.c_str());
  if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  if (!trusted_certificates_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trusted_certificates_.c_str());
  for (const auto& [name, value] : request.headers) {
    transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
  }
  if (request.form) {
    transfer.form = EncodeForm(*request.form);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.form.size()));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::Supply);
    curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
    // A form is small; waiting for the server's leave to send it would cost a round trip.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
  }
  if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  curl_multi_add_handle(multi_, easy);
  return transfer.exchange;
}

void HttpClient::Poll() {
  if (!busy()) return;
  // Connecting, sending and receiving take a round each; whatever is ready should not have to wait a frame for each.
  // A round reads at most about a megabyte and a half, in some 3 ms on this machine, so that a large reply that has
  // arrived all at once is taken over a few frames instead of holding one for all of it.
  constexpr int kMostRounds = 64;
  constexpr auto kRoundsFor = std::chrono::milliseconds(4);
  const auto until = std::chrono::steady_clock::now() + kRoundsFor;
  int running = 0;
  for (int round = 0, ready = 1; ready > 0 && round < kMostRounds && std::chrono::steady_clock::now() < until;
       ++round) {
    curl_multi_perform(multi_, &running);
    curl_multi_wait(multi_, nullptr, 0, 0, &ready);
  }

  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
  }
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(transfers_, [now](const std::unique_ptr<Transfer>& transfer) {
    if (transfer->refused) transfer->Finish("a form is sent only over HTTPS or to this machine");
    if (!transfer->exchange->done && transfer->Overdue(now)) transfer->Finish("the transfer took too long");
    return transfer->exchange->done;
  });
}

void HttpClient::Settle(std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (Poll(); busy() && std::chrono::steady_clock::now() < until; Poll()) {
    curl_multi_poll(multi_, nullptr, 0, 1, nullptr);
  }
}

}  // namespace cd

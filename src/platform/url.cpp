/*
 * Takes addresses apart with libcurl's URL parser and judges them by their parts. A `Url` made for
 * one call holds the parsed address; after a failed parse its parts are all empty, so a malformed
 * address matches no scheme or host and the questions answer no. Nothing is kept between calls.
 */
#include "platform/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/text.h"

namespace cd {
namespace {

class Url {
 public:
  explicit Url(const std::string& text) { Follow(text); }

  // A relative link resolves against the address already held. One failure sticks, so a later link
  // cannot revive a malformed base.
  void Follow(const std::string& link) {
    valid_ = valid_ && curl_url_set(url_.get(), CURLUPART_URL, link.c_str(), 0) == CURLUE_OK;
  }

  /// Empty for every part of a malformed address.
  std::string Part(CURLUPart part) const {
    char* text = nullptr;
    // Fills in the scheme's port, so an https address without one equals the same with 443.
    const unsigned flags = part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0;
    if (!valid_ || curl_url_get(url_.get(), part, &text, flags) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
  }

  std::string Origin() const {
    return ToLower(fmt::format("{}://{}:{}", Part(CURLUPART_SCHEME), Part(CURLUPART_HOST), Part(CURLUPART_PORT)));
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
  bool valid_ = true;
};

}  // namespace

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    encoded += kPlain.contains(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

bool IsWebAddress(const std::string& url) {
  const std::string scheme = Url(url).Part(CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool IsLoopback(const std::string& url) {
  const std::string host = ToLower(Url(url).Part(CURLUPART_HOST));
  in_addr address{};
  // The shift leaves the first octet alone, 127 for any IPv4 loopback address.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

bool IsPrivateChannel(const std::string& url) {
  const std::string scheme = Url(url).Part(CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

bool IsWithin(const std::string& url, const std::string& base) {
  const Url inner(url);
  const Url outer(base);
  std::string folder = outer.Part(CURLUPART_PATH);
  // With the slash, base "/news" admits "/news" and "/news/a" but not "/newsletter".
  if (!folder.ends_with('/')) folder += '/';
  return IsWebAddress(url) && inner.Origin() == outer.Origin() &&
         (inner.Part(CURLUPART_PATH) + '/').starts_with(folder);
}

std::string ResolveUrl(const std::string& base, const std::string& link) {
  const std::size_t colon = link.find(':');
  // A colon before any "/", "?" or "#" ends a scheme, so "mailto:a" is returned unparsed, while
  // "a/b:c" is resolved.
  if (colon != std::string::npos && colon < link.find_first_of("/?#")) return link;
  Url url(base);
  url.Follow(link);
  return url.Part(CURLUPART_URL);
}

}  // namespace cd

// Questions about web addresses.
#pragma once

#include <string>
#include <string_view>

namespace cd {

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// A well-formed http or https address.
bool IsWebAddress(const std::string& url);
bool IsLoopback(const std::string& url);
/// HTTPS, or plain HTTP that never leaves this machine.
bool IsPrivateChannel(const std::string& url);
/// Whether `url` has the scheme, host and port of `base`, and its path or one below it.
bool IsWithin(const std::string& url, const std::string& base);

/// A link's target as seen from the page at `base`; empty when it is malformed.
std::string ResolveUrl(const std::string& base, const std::string& link);

}  // namespace cd

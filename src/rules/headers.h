// The headers by which a request names its device and itself, as the game sends them and the server reads them.
#pragma once

#include <cstddef>
#include <string_view>

namespace cd::rules {

/// Every request carries the device's secret in this header, after the scheme.
inline constexpr std::string_view kSecretHeader = "Authorization";
inline constexpr std::string_view kSecretScheme = "Bearer ";
/// A secret is this many bytes from a secure source, in lowercase hexadecimal.
inline constexpr std::size_t kSecretBytes = 16;
inline constexpr std::size_t kSecretDigits = 2 * kSecretBytes;

/// A request that pays or spends carries a key of its own in this header, so that the server carries it out once.
inline constexpr std::string_view kRequestKeyHeader = "Idempotency-Key";

}  // namespace cd::rules

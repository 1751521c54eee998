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

/// How the game server turns away a request for an account whose device secret does not speak for it: taken over
/// by another device, or never this device's. Status 401 with this challenge, which no failure on the way gives, so
/// that the game can tell the player that the device no longer holds the account.
inline constexpr int kUnprovenStatus = 401;
inline constexpr std::string_view kChallengeHeader = "WWW-Authenticate";
inline constexpr std::string_view kUnprovenChallenge = R"(Bearer error="invalid_token")";
static_assert(kUnprovenChallenge.starts_with(kSecretScheme),
              "the challenge names the scheme that the secret is sent in");

}  // namespace cd::rules

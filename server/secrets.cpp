#include "server/secrets.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace cd::server {
namespace {

constexpr std::string_view kScheme = "Bearer ";
constexpr std::size_t kSecretDigits = 32;

std::string Sha256(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsLowerHex(char each) { return (each >= '0' && each <= '9') || (each >= 'a' && each <= 'f'); }

}  // namespace

std::uint64_t SecureWord() {
  std::uint64_t word = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&word), sizeof word) != 1) {
    throw std::runtime_error("the system's source of random numbers failed");
  }
  return word;
}

std::int64_t SecureNumber(std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
  std::uint64_t word = SecureWord();
  // A span of 0 is all 2^64 numbers, which any word is.
  if (span == 0) return static_cast<std::int64_t>(word);
  // Words past the last whole multiple of the span would favour the low numbers.
  const std::uint64_t fair =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  while (word >= fair) word = SecureWord();
  return low + static_cast<std::int64_t>(word % span);
}

std::string_view DeviceSecret(std::string_view authorization) {
  if (!authorization.starts_with(kScheme)) return {};
  const std::string_view secret = authorization.substr(kScheme.size());
  return secret.size() == kSecretDigits && std::ranges::all_of(secret, IsLowerHex) ? secret : std::string_view{};
}

std::string SecretHash(std::string_view secret) { return Sha256(secret); }

std::string RequestDigest(std::string_view request) { return Sha256(request); }

std::string LinkHash(std::string_view facebook_id) { return facebook_id.empty() ? "" : SecretHash(facebook_id); }

bool SameHash(std::string_view stored, std::string_view presented) {
  return stored.size() == presented.size() && CRYPTO_memcmp(stored.data(), presented.data(), stored.size()) == 0;
}

}  // namespace cd::server

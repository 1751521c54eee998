/*
 * Draws random words, numbers and keys through OpenSSL, and turns secrets, requests and social ids
 * into lowercase hexadecimal hashes. Device secrets and requests get a plain SHA-256, while a
 * social id is hashed and then run through an HMAC under the server's key. That key is either read
 * from its file or drawn and written there, and the object that holds it computes the link hashes.
 */
#include "server/secrets.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include "rules/headers.h"

namespace cd::server {
namespace {

void FillSecurely(void* bytes, std::size_t size) {
  if (RAND_bytes(static_cast<unsigned char*>(bytes), static_cast<int>(size)) != 1) {
    throw std::runtime_error("the system's source of random numbers failed");
  }
}

std::string Hex(std::string_view bytes) {
  // Read as unsigned, since a negative char would not format as two digits.
  return fmt::format("{:02x}",
                     fmt::join(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), ""));
}

std::string Sha256(std::string_view text) {
  std::array<char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return Hex({digest.data(), digest.size()});
}

bool IsLowerHex(char each) { return (each >= '0' && each <= '9') || (each >= 'a' && each <= 'f'); }

}  // namespace

std::uint64_t SecureWord() {
  std::uint64_t word = 0;
  FillSecurely(&word, sizeof word);
  return word;
}

std::int64_t SecureNumber(std::int64_t low, std::int64_t high) {
  // Unsigned arithmetic wraps where signed would overflow: 1 to 6 gives 6, and the whole signed
  // range gives 0.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
  std::uint64_t word = SecureWord();
  // A span of 0 is all 2^64 numbers, which any word is.
  if (span == 0) return static_cast<std::int64_t>(word);
  // Words past the last whole multiple of the span would favour the low numbers.
  const std::uint64_t fair =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  while (word >= fair) word = SecureWord();
  // With words of only 0 to 7 and a span of 3, `fair` would be 6: 6 and 7 are drawn again, and
  // each remainder comes from exactly two words.
  return low + static_cast<std::int64_t>(word % span);
}

std::string_view DeviceSecret(std::string_view authorization) {
  if (!authorization.starts_with(rules::kSecretScheme)) return {};
  const std::string_view secret = authorization.substr(rules::kSecretScheme.size());
  // The result is a view into `authorization` and lasts no longer than that text. Uppercase digits
  // are turned down too.
  return secret.size() == rules::kSecretDigits && std::ranges::all_of(secret, IsLowerHex) ? secret : std::string_view{};
}

std::string SecretHash(std::string_view secret) { return Sha256(secret); }

std::string RequestDigest(std::string_view request) { return Sha256(request); }

std::optional<LinkKey> LinkKey::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    // A file that exists but cannot be opened throws, so that it does not pass for a missing key.
    if (!std::filesystem::exists(file)) return std::nullopt;
    throw std::runtime_error("cannot read " + file.string());
  }
  std::string text;
  std::getline(in, text);
  // Only the first line counts, and `getline` has dropped the newline that `Create` writes after
  // the 64 digits.
  if (text.size() != 2 * kBytes || !std::ranges::all_of(text, IsLowerHex)) {
    throw std::runtime_error(file.string() + " holds no key");
  }
  std::string key;
  for (std::size_t at = 0; at < text.size(); at += 2) {
    unsigned char each = 0;
    // Cannot fail, as the check above let only hexadecimal digits through: "4f" becomes the byte
    // 0x4f.
    std::from_chars(text.data() + at, text.data() + at + 2, each, 16);
    key += static_cast<char>(each);
  }
  return LinkKey(std::move(key));
}

LinkKey LinkKey::Create(const std::filesystem::path& file) {
  std::string key(kBytes, '\0');
  FillSecurely(key.data(), key.size());
  // Whole or not at all, and on the disk before any link is kept under it.
  const std::filesystem::path drawn = file.string() + ".new";
  const std::string text = Hex(key) + "\n";
  // A short write leaves errno alone, so a stale value would be reported in place of the full
  // disk.
  errno = 0;
  const int descriptor = open(drawn.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const bool written =
      descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
  // A write that stops short without an error has found the disk full.
  int failure = written ? 0 : errno != 0 ? errno : ENOSPC;
  // Closing may change errno, which is why `failure` was taken first.
  if (descriptor >= 0) close(descriptor);
  // The text is flushed by now, so the rename puts a complete file in place in one step.
  if (written && rename(drawn.c_str(), file.c_str()) != 0) failure = errno;
  if (!written || failure != 0) {
    unlink(drawn.c_str());
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(failure)));
  }
  // The new name is an entry of the folder, which needs a flush of its own for the rename to
  // outlast a power cut.
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return LinkKey(std::move(key));
}

std::string LinkKey::Hash(std::string_view facebook_id) const {
  return facebook_id.empty() ? "" : HashOfDigest(Sha256(facebook_id));
}

// The HMAC runs over the 64 hexadecimal characters, not the 32 bytes they stand for, so digits in
// another case would give another hash.
std::string LinkKey::HashOfDigest(std::string_view digest) const {
  std::array<char, SHA256_DIGEST_LENGTH> mac{};
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(digest.data()),
       digest.size(), reinterpret_cast<unsigned char*>(mac.data()), &length);
  return Hex({mac.data(), length});
}

bool SameHash(std::string_view stored, std::string_view presented) {
  // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from both.
  // Two empty texts count as equal, so `RunForPlayer` rules out empty hashes before it asks.
  return stored.size() == presented.size() && CRYPTO_memcmp(stored.data(), presented.data(), stored.size()) == 0;
}

}  // namespace cd::server

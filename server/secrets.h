// What proves that a request speaks for an account, and the numbers that nobody may predict.
//
// A device proves itself with a secret of its own, which it draws when it registers or takes an account over and
// sends in the "Authorization" header of every request, as "Bearer" and 32 hexadecimal digits. The server keeps only
// the secret's hash, so that its file lets nobody act for a player.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cd::server {

/// From the system's secure source: a generator of the standard kind, which the system seeds and reseeds. Throws when
/// the source fails.
std::uint64_t SecureWord();
/// From the system's secure source, evenly between `low` and `high`, both included. Throws when the source fails.
std::int64_t SecureNumber(std::int64_t low, std::int64_t high);

/// The device secret in the value of an "Authorization" header; empty when there is none or it is not one.
std::string_view DeviceSecret(std::string_view authorization);
/// The SHA-256 of a device secret, in hexadecimal.
std::string SecretHash(std::string_view secret);
/// The SHA-256 of a request, in hexadecimal: what stands for it beside its key once it has been carried out.
std::string RequestDigest(std::string_view request);

/// The server's own key, under which it keeps the social ids that link accounts. Whoever knows an id takes its account
/// over, and the ids of some logins are few enough to be tried one by one against a bare hash; against an HMAC they
/// cannot be tried without the key.
class LinkKey {
 public:
  static constexpr std::size_t kBytes = 32;

  /// Of `kBytes` bytes.
  explicit LinkKey(std::string key) : key_(std::move(key)) {}
  /// The key kept in `file`, none when there is no such file. Throws when the file holds no key.
  static std::optional<LinkKey> Read(const std::filesystem::path& file);
  /// Draws a key from the system's secure source, and keeps it in `file`, for its owner alone, before it gives it.
  static LinkKey Create(const std::filesystem::path& file);

  /// What the server keeps of a social id: the HMAC of its SHA-256, since files before the key kept the SHA-256
  /// alone and can so be brought up to date. Empty for the empty id.
  std::string Hash(std::string_view facebook_id) const;
  /// The same from the SHA-256 of the id in hexadecimal, as those files kept it.
  std::string HashOfDigest(std::string_view digest) const;

 private:
  std::string key_;
};

/// Compares two hashes in a time that does not tell how much of them agrees.
bool SameHash(std::string_view stored, std::string_view presented);

}  // namespace cd::server

// What proves that a request speaks for an account, and the numbers that nobody may predict.
//
// A device proves itself with a secret of its own, which it draws when it registers or takes an account over and
// sends in the "Authorization" header of every request, as "Bearer" and 32 hexadecimal digits. The server keeps only
// the secret's hash, so that its file lets nobody act for a player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
/// What the server keeps of a social id that links an account: whoever knows the id itself takes the account over.
/// Empty for the empty id.
std::string LinkHash(std::string_view facebook_id);
/// Compares two hashes in a time that does not tell how much of them agrees.
bool SameHash(std::string_view stored, std::string_view presented);

}  // namespace cd::server

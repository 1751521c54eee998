// What proves that a request speaks for an account, and the numbers that nobody may predict.
//
// A device proves itself with a secret of its own, which it draws when it registers or takes an account over and
// sends in the "Authorization" header of every request, as "Bearer" and 32 hexadecimal digits. The server keeps only
// the secret's hash, so that its file lets nobody act for a player.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace cd::server {

/// From the system's secure source, evenly between `low` and `high`, both included. Throws when the source fails.
std::int64_t SecureNumber(std::int64_t low, std::int64_t high);

/// The device secret in the value of an "Authorization" header; empty when there is none or it is not one.
std::string_view DeviceSecret(std::string_view authorization);
/// The SHA-256 of a device secret, in hexadecimal.
std::string SecretHash(std::string_view secret);
/// What the server keeps of a social id that links an account: whoever knows the id itself takes the account over.
/// Empty for the empty id.
std::string LinkHash(std::string_view facebook_id);
/// Compares two hashes in a time that does not tell how much of them agrees.
bool SameHash(std::string_view stored, std::string_view presented);

/// How many requests may be turned away for naming an account or a link that they cannot prove: a burst, and a steady
/// rate after it. A guess is a refused request, so this is how fast anyone can guess.
class RefusalBudget {
 public:
  using Clock = std::chrono::system_clock;

  static constexpr int kBurst = 50;
  static constexpr int kPerSecond = 10;

  bool Spent(Clock::time_point now);
  void Spend(Clock::time_point now);

 private:
  void Refill(Clock::time_point now);

  double left_ = kBurst;
  Clock::time_point filled_{};
};

}  // namespace cd::server

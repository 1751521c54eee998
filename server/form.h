// A request's fields, and the ways in which a request is turned down.
#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cd::server {

enum class HttpStatus {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  LengthRequired = 411,
  TooManyRequests = 429,
  InternalError = 500,
  Unavailable = 503,
  InsufficientStorage = 507,
};

/// The values of a reply's "result".
enum class Result {
  Accepted = 200,
  Invalid = 500,
  LimitReached = 502,
  GemsShort = 506,
  SoulsShort = 507,
  StaminaShort = 508,
  StorageFull = 510,
};

/// Ends an operation and undoes all that it did. `what()` is the body of the reply.
class Refusal : public std::runtime_error {
 public:
  /// For a screen that reads the reply's "result".
  explicit Refusal(Result result);
  /// For a request that no screen could have sent, or whose screen takes any reply as a success.
  Refusal(HttpStatus status, std::string_view reason);

  HttpStatus status() const { return status_; }

 private:
  HttpStatus status_ = HttpStatus::Ok;
};

/// Reading a field that is missing or malformed throws a `Refusal`.
class Form {
 public:
  using Fields = std::multimap<std::string, std::string>;

  explicit Form(Fields fields) : fields_(std::move(fields)) {}

  const std::string& Text(const std::string& name) const;
  /// A whole number from 0 to `most`.
  int Count(const std::string& name, int most = std::numeric_limits<int>::max()) const;
  /// Every field of that name, in the order sent.
  std::vector<int> Counts(const std::string& name) const;
  /// The numbers of one field, joined by commas.
  std::vector<int> CountList(const std::string& name) const;

 private:
  Fields fields_;
};

/// Reads "application/x-www-form-urlencoded" text. Fields without a name are left out. Text that is not UTF-8, before
/// or after it is decoded, is refused.
Form::Fields ParseFields(std::string_view text);

}  // namespace cd::server

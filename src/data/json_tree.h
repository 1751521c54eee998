// A parsed reply of the server, with readers that check what they read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace cd {

/// The one failure of reading a reply: a key is missing, or a value is of the wrong kind or out of range.
class ReplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a reply. Cheap to copy, and it keeps the reply alive. Every reader throws `ReplyError` on a misfit.
class JsonTree {
 public:
  /// None if `text` is not JSON, or nests deeper than `kDeepestJson`.
  static std::optional<JsonTree> Parse(std::string_view text);

  bool Has(std::string_view key) const;
  bool IsNull() const;
  JsonTree operator[](std::string_view key) const;
  /// The elements of an array, or the values of an object in their order.
  std::vector<JsonTree> Items() const;

  /// An integer of 32 bits.
  int Int() const;
  /// An integer from `min` to `max`, both included.
  int IntIn(int min, int max) const;
  /// An integer of 64 bits.
  std::int64_t Long() const;
  std::string Text() const;
  DateTime Date() const;
  /// The text form of any value: a text as it is, anything else as JSON.
  std::string ToString() const;

  friend std::int64_t get_json_long(const JsonTree& node);

 private:
  explicit JsonTree(std::shared_ptr<const nlohmann::ordered_json> value) : value_(std::move(value)) {}

  std::shared_ptr<const nlohmann::ordered_json> value_;
};

/// An integer, or a text that holds one.
int get_json_int(const JsonTree& node);
/// Any number, truncated toward zero.
std::int64_t get_json_long(const JsonTree& node);

/// What an exchange gives: none if it failed.
using Reply = std::optional<JsonTree>;

/// Calls `read(*reply)`. False if the exchange had failed or `read` met a `ReplyError`.
template <typename Read>
[[nodiscard]] bool TryRead(const Reply& reply, Read&& read) {
  if (!reply) return false;
  try {
    std::forward<Read>(read)(*reply);
    return true;
  } catch (const ReplyError&) {
    return false;
  }
}

}  // namespace cd

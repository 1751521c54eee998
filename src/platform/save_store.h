// Typed values under text keys, in one owner-only file. Every save is on the disk when it returns.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/archive.h"

namespace SQLite {
class Database;
}

namespace cd {

class SaveStore {
 public:
  /// A damaged file is set aside beside the new one. Throws, as every write does, when the file cannot be written.
  explicit SaveStore(const std::filesystem::path& file);
  ~SaveStore();

  /// False for a damaged value too.
  bool Exists(std::string_view key) const { return values_.contains(key); }

  /// None when the value is absent, damaged or of another type.
  template <typename T>
  std::optional<T> Load(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : Archive::Decode<T>(found->second);
  }

  template <typename T>
  void Save(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      Put(key, Archive::Encode(std::string(value)));
    } else {
      Put(key, Archive::Encode(value));
    }
  }

  /// Harmless for an absent key.
  void Delete(std::string_view key);

  /// The saves and deletions made inside `changes` reach the disk together or not at all. It may be nested.
  void Transaction(const std::function<void()>& changes);

 private:
  void Open(const std::filesystem::path& file);
  void ReadAll();
  void Put(std::string_view key, std::string bytes);

  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, std::string, std::less<>> values_;  ///< The sound values of the file.
  bool in_transaction_ = false;
};

}  // namespace cd

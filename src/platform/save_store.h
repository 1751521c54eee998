// Typed values under text keys, in one owner-only file. A save is in the file when it returns, and stays there however
// the game ends, unless the disk refuses it (when it is full, say): the value is kept all the same, and reaches the
// file with the first later write that succeeds. A power cut may take the last saves back, never part of one, unless a
// transaction took them to the disk itself. Nothing that the disk does makes the store throw.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/archive.h"

namespace SQLite {
class Database;
}

namespace cd {

class SaveStore {
 public:
  /// A damaged file is set aside beside the new one. One that holds a value that only a later build can read is left
  /// as it is, and so is the store: closed. A file that cannot be opened at all leaves the store closed.
  explicit SaveStore(std::filesystem::path file);
  ~SaveStore();

  /// A closed store holds what is saved in memory alone, and forgets it when `Reopen` reads the file.
  bool closed() const { return database_ == nullptr; }
  /// True once the store is open.
  bool Reopen();

  /// False for a damaged value too.
  bool Exists(std::string_view key) const { return values_.contains(key); }
  /// Whether the file holds a value under the key that failed its check.
  bool Damaged(std::string_view key) const { return damaged_.contains(key); }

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

  /// A value as `Archive::Encode` gives it, for one that the caller has put together from pieces of its own.
  void SaveEncoded(std::string_view key, std::string bytes) { Put(key, std::move(bytes)); }

  /// Harmless for an absent key.
  void Delete(std::string_view key) { Put(key, std::nullopt); }

  /// How far a transaction's changes have gone when it returns.
  enum class Reach {
    File,  ///< Into the file, which a power cut may take back to an earlier state.
    Disk,  ///< Onto the disk itself, at the cost of a wait that a busy disk can draw out: for what cannot be had again.
  };

  /// The saves and deletions made inside `changes` reach the disk together or not at all. It may be nested, and the
  /// outermost transaction goes as far as the farthest asked for. When `changes` throws, the values are as they were
  /// before it began, also when an outer transaction catches that and goes on.
  void Transaction(const std::function<void()>& changes, Reach reach = Reach::File);

  /// Whether some of what was saved is in memory alone, since the disk refused it.
  bool behind() const { return !unwritten_.empty(); }
  /// Whether the file holds what was last saved under the key, or its absence.
  bool Stored(std::string_view key) const { return database_ && !unwritten_.contains(key); }
  /// Tries to write that again. True when nothing is left behind.
  bool Retry() { return Flush(); }

  /// A key and its value as `Archive::Encode` gives it.
  using Encoded = std::pair<std::string_view, std::string>;
  /// For a file that opens but holds nothing that the game can use: it is set aside as a damaged file is, and the
  /// store goes on with the values under the `kept` keys and the `added` ones alone, which are on the disk before the
  /// file is moved. False, with the store closed, when the new file could not be written or the old one moved.
  bool SetAside(std::span<const std::string_view> kept = {}, std::span<const Encoded> added = {});
  /// True once after a damaged file has been set aside.
  bool TakeSetAside() { return std::exchange(set_aside_, false); }
  /// Whether the file holds a value that only a later build can read. It is left as it is, and the store stays closed.
  bool written_later() const { return written_later_; }

  /// Makes the disk refuse every write from now on, or take them again. For trying what the game does then.
  void RefuseWrites(bool refuse);

 private:
  /// False, with nothing opened, for a file that is damaged.
  bool OpenReadable();
  /// Writes `values` to a new file and syncs it.
  static void WriteWhole(const std::filesystem::path& file,
                         const std::map<std::string, std::string, std::less<>>& values);
  void Open();
  void ReadAll();
  /// Saves `bytes` under the key, or deletes it when there are none.
  void Put(std::string_view key, std::optional<std::string> bytes);
  /// Writes every unwritten value in one transaction. False when the disk refuses.
  bool Flush();

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, std::string, std::less<>> values_;  ///< The sound values of the file, and every later save.
  std::set<std::string, std::less<>> damaged_;
  std::set<std::string, std::less<>> unwritten_;  ///< Keys whose value, or whose absence, the disk has yet to take.
  /// The earlier value of each key that a transaction changed.
  using Undo = std::map<std::string, std::optional<std::string>, std::less<>>;
  /// While transactions run, one for each, the innermost last.
  std::vector<Undo> undo_;
  /// How far the next write must go, until one succeeds.
  Reach reach_ = Reach::File;
  bool set_aside_ = false;
  bool written_later_ = false;
};

}  // namespace cd

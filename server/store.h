// The accounts, kept in SQLite. Each call is one transaction and may come from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/player.h"
#include "server/secrets.h"
#include "system/file_lock.h"

namespace SQLite {
class Database;
class Exception;
}  // namespace SQLite

namespace cd::server {

/// Thrown by a call of the store when the disk that holds its file is full. The call has changed nothing.
class DiskFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  /// What a store meets when another, in this process or another, holds its file.
  struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Creates the file, its folder and the key of its links when they are missing. Holds the file for itself until it
  /// is destroyed, and throws `InUse` if another store holds it already, or another error if the key under which its
  /// links are kept is gone or cannot be written, or if a later version of the server wrote the file.
  explicit Store(const std::filesystem::path& file);
  ~Store();

  /// False when the player's id is taken.
  bool Insert(const Player& player);

  /// Stores what `change` does to the player, or nothing if it throws. False when there is no such player.
  /// A link that another account holds stays there: taking it is refused as not allowed.
  bool Update(int id, const std::function<void(Player&)>& change);

  std::optional<Player> Find(int id) const;
  /// The hash of the secret that speaks for the account, read without the rest of it: empty for an account made
  /// before devices had secrets, none when there is no such account.
  std::optional<std::string> DeviceHash(int id) const;
  /// Ties an account that has no secret yet to this one, for good. False when it has one or does not exist.
  bool Claim(int id, const std::string& device_hash);
  /// The account that the secret of this hash speaks for.
  std::optional<int> FindDevice(const std::string& device_hash) const;
  /// The account that holds the link, looked up by its hash.
  std::optional<int> FindLinked(std::string_view facebook_id) const;
  /// The key under which the links are kept, in the file "link-key" beside the store's.
  const LinkKey& links() const { return *links_; }

 private:
  /// Throws `DiskFull` for a full disk, and any other error as it is. Called while the error is handled.
  [[noreturn]] void Rethrow(const SQLite::Exception& error) const;
  std::optional<Player> Read(int id) const;
  std::optional<int> ReadLinked(const std::string& facebook_hash) const;

  mutable std::mutex mutex_;
  std::filesystem::path folder_;
  /// Two servers on one file would fail each other's writes.
  FileLock lock_;
  std::unique_ptr<SQLite::Database> database_;
  std::optional<LinkKey> links_;
};

}  // namespace cd::server

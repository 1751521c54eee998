// Stands between SQLite and the files that it opens, so that a test can count what is done to them or make it fail.
#pragma once

#include <functional>
#include <map>

#include <sqlite3.h>

namespace cd::test {

/// While it lives, every file that SQLite opens goes through it, with the methods of its kind as `change` leaves
/// them. One lives at a time.
class SqliteFiles {
 public:
  using Change = std::function<void(sqlite3_io_methods&)>;

  explicit SqliteFiles(Change change) : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_), change_(std::move(change)) {
    routing_ = this;
    vfs_.zName = "test-files";
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SqliteFiles() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    routing_ = nullptr;
  }
  SqliteFiles(const SqliteFiles&) = delete;
  SqliteFiles& operator=(const SqliteFiles&) = delete;

  /// The system's own methods of a file that was opened here; null for any other.
  static const sqlite3_io_methods* Real(const sqlite3_file* file) {
    for (const auto& [real, changed] : routing_->changed_) {
      if (&changed == file->pMethods) return real;
    }
    return nullptr;
  }

 private:
  /// Each kind of file keeps its own methods.
  static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    SqliteFiles& self = *routing_;
    const int result = self.real_->xOpen(self.real_, name, file, flags, out_flags);
    if (result != SQLITE_OK || !file->pMethods) return result;
    auto [changed, added] = self.changed_.try_emplace(file->pMethods, *file->pMethods);
    if (added) self.change_(changed->second);
    file->pMethods = &changed->second;
    return result;
  }

  static inline SqliteFiles* routing_ = nullptr;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  Change change_;
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> changed_;
};

}  // namespace cd::test

#include "platform/save_store.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/routine.h"

namespace cd {
namespace {

namespace fs = std::filesystem;

// FNV-1a. SQLite notices a broken page, but not a changed byte inside a value.
std::int64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return static_cast<std::int64_t>(hash);
}

// The save holds the player's id, which is all that the server asks for. SQLite gives its journal the same mode.
void CreateOwnerOnly(const fs::path& file) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const int descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::runtime_error("cannot write to " + file.parent_path().string());
  close(descriptor);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

void SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; fs::exists(aside = file.string() + ".damaged-" + std::to_string(number));) ++number;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
}

}  // namespace

SaveStore::SaveStore(const fs::path& file) {
  try {
    Open(file);
  } catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR) throw;
    database_.reset();
    SetAside(file);
    Open(file);
  }
}

SaveStore::~SaveStore() = default;

void SaveStore::Open(const fs::path& file) {
  constexpr int kBusyMilliseconds = 2000;
  CreateOwnerOnly(file);
  database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
  if (database_->execAndGet("PRAGMA quick_check").getString() != "ok") {
    throw SQLite::Exception("the save file is damaged", SQLITE_CORRUPT);
  }
  database_->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value BLOB NOT NULL, checksum INTEGER NOT NULL)");
  ReadAll();
}

void SaveStore::ReadAll() {
  values_.clear();
  SQLite::Statement rows(*database_, "SELECT key, value, checksum FROM saved");
  while (rows.executeStep()) {
    std::string value = rows.getColumn(1).getString();
    if (Checksum(value) == rows.getColumn(2).getInt64()) values_[rows.getColumn(0).getString()] = std::move(value);
  }
}

void SaveStore::Put(std::string_view key, std::string bytes) {
  const std::string name(key);
  if (const auto found = values_.find(key); found != values_.end() && found->second == bytes) return;
  SQLite::Statement put(*database_, "INSERT OR REPLACE INTO saved VALUES (?, ?, ?)");
  put.bind(1, name);
  put.bindNoCopy(2, bytes.data(), static_cast<int>(bytes.size()));
  put.bind(3, Checksum(bytes));
  put.exec();
  values_[name] = std::move(bytes);
}

void SaveStore::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  SQLite::Statement erase(*database_, "DELETE FROM saved WHERE key = ?");
  erase.bind(1, found->first);
  erase.exec();
  values_.erase(found);
}

void SaveStore::Transaction(const std::function<void()>& changes) {
  if (in_transaction_) return changes();
  in_transaction_ = true;
  const ScopeExit leave([this] { in_transaction_ = false; });
  try {
    SQLite::Transaction transaction(*database_);
    changes();
    transaction.commit();
  } catch (...) {
    ReadAll();
    throw;
  }
}

}  // namespace cd

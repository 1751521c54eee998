#include "platform/save_store.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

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

constexpr const char* kJournals[] = {"-wal", "-shm"};

/// The name of the `number`th file set aside in place of `file`.
std::string AsideName(const fs::path& file, int number) { return file.string() + ".damaged-" + std::to_string(number); }

/// Throws when a file cannot be moved, so that nothing is opened in its place. The file goes before its journals, so
/// that a file is never opened with the journals of another.
void MoveAside(const fs::path& file) {
  int number = 1;
  while (fs::exists(AsideName(file, number))) ++number;
  const std::string aside = AsideName(file, number);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
}

/// Where the file that follows one set aside is written whole before the old one is moved.
fs::path SuccessorOf(const fs::path& file) { return file.string() + ".next"; }

/// A successor takes the place of a file that was moved aside; beside a file still in place it is left over from a
/// setting aside that was cut short before the move, which begins again.
void TakeSuccessor(const fs::path& file) {
  const fs::path next = SuccessorOf(file);
  if (!fs::exists(next)) return;
  if (fs::exists(file)) {
    fs::remove(next);
    return;
  }
  // Journals left behind by a move cut short belong to the last file set aside.
  int last = 1;
  while (fs::exists(AsideName(file, last + 1))) ++last;
  for (const char* suffix : kJournals) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, AsideName(file, last) + suffix);
  }
  fs::rename(next, file);
}

/// Thrown for a file that holds a value in a format that only a later build can read.
struct LaterFormat : std::runtime_error {
  LaterFormat() : std::runtime_error("the save was written by a later build") {}
};

bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace

SaveStore::SaveStore(fs::path file) : file_(std::move(file)) { Reopen(); }

SaveStore::~SaveStore() = default;

bool SaveStore::Reopen() {
  if (database_) return true;
  try {
    written_later_ = false;
    TakeSuccessor(file_);
    if (!OpenReadable()) {
      MoveAside(file_);
      set_aside_ = true;
      Open();
    }
  } catch (const std::exception&) {
    // A full disk, a folder that cannot be written, or something else in the file's place.
    database_.reset();
  }
  if (!database_) {
    values_.clear();
    damaged_.clear();
  }
  return database_ != nullptr;
}

bool SaveStore::OpenReadable() {
  // Something other than a file in its place, such as a folder, holds no save: it goes aside as a damaged file does,
  // or the game could never start again on this device. It is looked at once, and only what is surely there counts,
  // so that a save replaced between two looks, or one that cannot be looked at for now, is never set aside.
  std::error_code unknown;
  const fs::file_status found = fs::status(file_, unknown);
  if (!unknown && found.type() != fs::file_type::regular) return false;
  try {
    Open();
    return true;
  } catch (const SQLite::Exception& error) {
    if (!IsDamage(error)) throw;
  } catch (const LaterFormat&) {
    // Its values may be all that is left of the player's account, which a later build can still open.
    written_later_ = true;
    throw;
  }
  database_.reset();
  return false;
}

void SaveStore::Open() {
  constexpr int kBusyMilliseconds = 2000;
  CreateOwnerOnly(file_);
  database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
  if (database_->execAndGet("PRAGMA quick_check").getString() != "ok") {
    throw SQLite::Exception("the save file is damaged", SQLITE_CORRUPT);
  }
  // Read before anything is written, so that a later build's file stays as it was.
  ReadAll();
  // A commit is written, not synced, unless it is to reach the disk: what the game has written survives its own end,
  // and a sync, which a busy disk can hold for a second, waits for the log's checkpoints alone.
  database_->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value BLOB NOT NULL, checksum INTEGER NOT NULL)");
}

void SaveStore::ReadAll() {
  values_.clear();
  damaged_.clear();
  unwritten_.clear();
  if (!database_->tableExists("saved")) return;
  SQLite::Statement rows(*database_, "SELECT key, value, checksum FROM saved");
  while (rows.executeStep()) {
    std::string key = rows.getColumn(0).getString();
    std::string value = rows.getColumn(1).getString();
    if (Checksum(value) != rows.getColumn(2).getInt64()) {
      damaged_.insert(std::move(key));
    } else if (Archive::FormatOf(value) > Archive::kFormat) {
      throw LaterFormat();
    } else {
      values_[std::move(key)] = std::move(value);
    }
  }
}

bool SaveStore::SetAside(std::span<const std::string_view> kept, std::span<const Encoded> added) {
  std::map<std::string, std::string, std::less<>> carried;
  for (const std::string_view key : kept) {
    if (const auto found = values_.find(key); found != values_.end()) carried.insert(*found);
  }
  for (const auto& [key, bytes] : added) carried.insert_or_assign(std::string(key), bytes);
  database_.reset();
  values_.clear();
  damaged_.clear();
  unwritten_.clear();
  // The new file is on the disk before the old one moves, so that a kill at any moment leaves what is carried in
  // the one or the other.
  const fs::path next = SuccessorOf(file_);
  try {
    WriteWhole(next, carried);
  } catch (const std::exception&) {
    std::error_code ignored;
    fs::remove(next, ignored);
    return false;
  }
  try {
    MoveAside(file_);
  } catch (const fs::filesystem_error&) {
    return false;
  }
  set_aside_ = true;
  return Reopen();
}

void SaveStore::WriteWhole(const fs::path& file, const std::map<std::string, std::string, std::less<>>& values) {
  fs::remove(file);
  CreateOwnerOnly(file);
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
  database.exec(
      "PRAGMA synchronous = FULL;"
      "CREATE TABLE saved (key TEXT PRIMARY KEY, value BLOB NOT NULL, checksum INTEGER NOT NULL)");
  SQLite::Transaction transaction(database);
  SQLite::Statement insert(database, "INSERT INTO saved (key, value, checksum) VALUES (?, ?, ?)");
  for (const auto& [key, bytes] : values) {
    insert.bind(1, key);
    insert.bind(2, bytes.data(), static_cast<int>(bytes.size()));
    insert.bind(3, Checksum(bytes));
    insert.exec();
    insert.reset();
  }
  transaction.commit();
}

void SaveStore::Put(std::string_view key, std::optional<std::string> bytes) {
  const auto found = values_.find(key);
  const bool present = found != values_.end();
  if (bytes ? present && found->second == *bytes : !present) return;
  if (!undo_.empty() && !undo_.back().contains(key)) {
    undo_.back().emplace(key, present ? std::optional(found->second) : std::nullopt);
  }
  if (bytes) {
    values_.insert_or_assign(std::string(key), std::move(*bytes));
  } else {
    values_.erase(found);
  }
  if (!database_) return;
  unwritten_.emplace(key);
  if (undo_.empty()) Flush();
}

bool SaveStore::Flush() {
  if (unwritten_.empty()) reach_ = Reach::File;
  if (!database_ || unwritten_.empty()) return unwritten_.empty();
  const bool synced = reach_ == Reach::Disk;
  const auto sync = [&](const char* level) {
    try {
      if (synced) database_->exec(std::string("PRAGMA synchronous = ") + level);
    } catch (const SQLite::Exception&) {
      // The write that follows fails as well, or goes as far as the other level takes it.
    }
  };
  sync("FULL");
  try {
    SQLite::Transaction transaction(*database_);
    SQLite::Statement put(*database_, "INSERT OR REPLACE INTO saved VALUES (?, ?, ?)");
    SQLite::Statement erase(*database_, "DELETE FROM saved WHERE key = ?");
    for (const std::string& key : unwritten_) {
      const auto found = values_.find(key);
      SQLite::Statement& statement = found == values_.end() ? erase : put;
      statement.reset();
      statement.bind(1, key);
      if (found != values_.end()) {
        put.bindNoCopy(2, found->second.data(), static_cast<int>(found->second.size()));
        put.bind(3, Checksum(found->second));
      }
      statement.exec();
    }
    transaction.commit();
  } catch (const SQLite::Exception&) {
    sync("NORMAL");
    return false;
  }
  sync("NORMAL");
  for (const std::string& key : unwritten_) damaged_.erase(key);
  unwritten_.clear();
  reach_ = Reach::File;
  return true;
}

void SaveStore::Transaction(const std::function<void()>& changes, Reach reach) {
  const Reach reach_before = reach_;
  reach_ = std::max(reach_, reach);
  const std::set<std::string, std::less<>> unwritten_before = unwritten_;
  undo_.emplace_back();
  try {
    changes();
  } catch (...) {
    reach_ = reach_before;
    for (auto& [key, value] : undo_.back()) {
      if (value) {
        values_.insert_or_assign(key, std::move(*value));
      } else {
        values_.erase(key);
      }
    }
    unwritten_ = unwritten_before;
    undo_.pop_back();
    throw;
  }
  Undo undo = std::move(undo_.back());
  undo_.pop_back();
  // An inner transaction's changes are the outer one's, to be taken back with it; where the outer one had changed a
  // key already, its own earlier value is the one kept.
  if (!undo_.empty()) return undo_.back().merge(undo);
  Flush();
}

void SaveStore::RefuseWrites(bool refuse) {
  if (database_) database_->exec(refuse ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

}  // namespace cd

#include "server/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "server/form.h"

namespace cd::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

// With a write-ahead log, a commit is in the file before its reply leaves, whenever the program is killed.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, facebook_id TEXT UNIQUE, state TEXT NOT NULL);
)";

void Write(SQLite::Database& database, const Player& player, const std::string& state) {
  SQLite::Statement write(database, "REPLACE INTO players VALUES (?, NULLIF(?, ''), ?)");
  write.bind(1, player.id);
  write.bind(2, player.facebook_id);
  write.bind(3, state);
  write.exec();
}

/// Makes the file's folder and gives the file.
std::filesystem::path Writable(const std::filesystem::path& file) {
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (access(folder.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to " + folder.string());
  return file;
}

}  // namespace

// The lock goes with the descriptor, so the system lets go of it however the program ends.
Store::Lock::Lock(const std::filesystem::path& file) {
  const std::string folder = std::filesystem::absolute(file).parent_path().string();
  descriptor_ = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) throw std::runtime_error("cannot write to " + folder);
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor_);
    throw std::runtime_error("another server is already using " + folder);
  }
}

Store::Lock::~Lock() { close(descriptor_); }

Store::Store(const std::filesystem::path& file) : lock_(Writable(file)) {
  database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyMilliseconds);
  database_->exec(kSchema);
}

Store::~Store() = default;

bool Store::Insert(const Player& player) {
  const std::scoped_lock lock(mutex_);
  SQLite::Transaction transaction(*database_);
  if (Read(player.id)) return false;
  Write(*database_, player, Encode(player));
  transaction.commit();
  return true;
}

bool Store::Update(int id, const std::function<void(Player&)>& change) {
  const std::scoped_lock lock(mutex_);
  SQLite::Transaction transaction(*database_);
  const std::optional<Player> before = Read(id);
  if (!before) return false;
  Player player = *before;
  change(player);
  const bool relinked = player.facebook_id != before->facebook_id;
  // Moving a link would take the account that holds it away from its player, without a word to either.
  if (relinked && !player.facebook_id.empty() && ReadLinked(player.facebook_id)) throw Refusal(Result::Invalid);
  const std::string state = Encode(player);
  if (state != Encode(*before) || relinked) Write(*database_, player, state);
  transaction.commit();
  return true;
}

std::optional<Player> Store::Find(int id) const {
  const std::scoped_lock lock(mutex_);
  return Read(id);
}

std::optional<int> Store::FindLinked(const std::string& facebook_id) const {
  const std::scoped_lock lock(mutex_);
  return ReadLinked(facebook_id);
}

std::optional<int> Store::ReadLinked(const std::string& facebook_id) const {
  SQLite::Statement query(*database_, "SELECT id FROM players WHERE facebook_id = ?");
  query.bind(1, facebook_id);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt();
}

std::optional<Player> Store::Read(int id) const {
  SQLite::Statement query(*database_, "SELECT state, IFNULL(facebook_id, '') FROM players WHERE id = ?");
  query.bind(1, id);
  if (!query.executeStep()) return std::nullopt;
  Player player = Decode(query.getColumn(0).getString());
  player.id = id;
  player.facebook_id = query.getColumn(1).getString();
  return player;
}

}  // namespace cd::server

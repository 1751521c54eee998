#include "server/store.h"

#include <cerrno>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/form.h"
#include "server/secrets.h"

namespace cd::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

// With a write-ahead log, a commit is in the file before its reply leaves, whenever the program is killed. A new file
// starts as the first version did, and is brought up to date as an old one is.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, facebook_id TEXT UNIQUE, state TEXT NOT NULL);
)";

/// Since version 1 the column of links holds their hashes, so that the file lets nobody take an account over.
constexpr int kHashedLinks = 1;
/// Since version 2 the hash of the device's secret has a column of its own, ahead of the state, so that a request is
/// proven or refused without reading the account.
constexpr int kDeviceColumn = 2;
/// Since version 3 the hashes of links are HMACs under the server's own key, which is kept beside the file.
constexpr int kKeyedLinks = 3;
constexpr const char* kLinkKeyFile = "link-key";

int Version(SQLite::Database& database) { return database.execAndGet("PRAGMA user_version").getInt(); }

/// A later build may keep what this one does not know of, which a row written back by this one would drop.
void RefuseLaterVersion(SQLite::Database& database, const std::filesystem::path& file) {
  if (Version(database) > kKeyedLinks) {
    throw std::runtime_error("a newer version of the server wrote " + std::filesystem::absolute(file).string());
  }
}

/// The key of the links, drawn on the first start. Without the key under which links are kept, none of them can be
/// found again, so a file that has such links and no key is not opened.
LinkKey OpenLinkKey(SQLite::Database& database, const std::filesystem::path& file) {
  if (std::optional<LinkKey> kept = LinkKey::Read(file)) return *std::move(kept);
  const bool linked =
      database.execAndGet("SELECT EXISTS (SELECT 1 FROM players WHERE facebook_id IS NOT NULL)").getInt() != 0;
  if (linked && Version(database) >= kKeyedLinks) {
    throw std::runtime_error("the key of the accounts' links is missing: " + file.string());
  }
  return LinkKey::Create(file);
}

void Write(SQLite::Database& database, const Player& player, const std::string& state) {
  SQLite::Statement write(database,
                          "REPLACE INTO players (id, facebook_id, device_hash, state) "
                          "VALUES (?, NULLIF(?, ''), NULLIF(?, ''), ?)");
  write.bind(1, player.id);
  write.bind(2, player.facebook_hash);
  write.bind(3, player.device_hash);
  write.bind(4, state);
  write.exec();
}

/// Keeps each link under the key: a file of `version` holds them in the clear before links were hashed, and as bare
/// hashes after.
void KeyLinks(SQLite::Database& database, const LinkKey& key, int version) {
  std::vector<std::pair<int, std::string>> links;
  SQLite::Statement query(database, "SELECT id, facebook_id FROM players WHERE facebook_id IS NOT NULL");
  while (query.executeStep()) links.emplace_back(query.getColumn(0).getInt(), query.getColumn(1).getString());
  SQLite::Statement hash(database, "UPDATE players SET facebook_id = ? WHERE id = ?");
  for (const auto& [id, link] : links) {
    hash.bind(1, version < kHashedLinks ? key.Hash(link) : key.HashOfDigest(link));
    hash.bind(2, id);
    hash.exec();
    hash.reset();
  }
}

/// A column cannot be added ahead of another, so the table is made anew, and the hash moves out of the state. A
/// state that cannot be read is left as it is.
void SeparateDeviceHashes(SQLite::Database& database) {
  database.exec(R"(
    CREATE TABLE next_players (id INTEGER PRIMARY KEY, facebook_id TEXT UNIQUE, device_hash TEXT, state TEXT NOT NULL);
    INSERT INTO next_players
      SELECT id, facebook_id,
             IIF(json_valid(state), NULLIF(json_extract(state, '$.device_hash'), ''), NULL),
             IIF(json_valid(state), json_remove(state, '$.device_hash'), state)
      FROM players;
    DROP TABLE players;
    ALTER TABLE next_players RENAME TO players;
    CREATE INDEX players_by_device ON players (device_hash);
  )");
}

/// Brings a file of an earlier version up to this one, in one transaction, so that its version always tells what it
/// holds.
void Upgrade(SQLite::Database& database, const LinkKey& key) {
  const int version = Version(database);
  if (version >= kKeyedLinks) return;
  // Neither the links in the clear nor their bare hashes, which can be tried, may stay behind in the file's free space,
  // nor in the old pages until a checkpoint.
  database.exec("PRAGMA secure_delete = ON");
  {
    SQLite::Transaction transaction(database);
    KeyLinks(database, key, version);
    if (version < kDeviceColumn) SeparateDeviceHashes(database);
    database.exec(fmt::format("PRAGMA user_version = {}", kKeyedLinks));
    transaction.commit();
  }
  database.exec("PRAGMA secure_delete = OFF");
}

/// Makes the file's folder and gives the file.
std::filesystem::path Writable(const std::filesystem::path& file) {
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (access(folder.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to " + folder.string());
  return file;
}

/// A full disk shows itself as a failed write, or as a shared-memory file that cannot grow, whose error SQLite
/// calls only "disk I/O error". `database` is null when the file could not even be opened.
bool IsDiskFull(const SQLite::Exception& error, const SQLite::Database* database) {
  const int system_error = database ? sqlite3_system_errno(database->getHandle()) : 0;
  return error.getErrorCode() == SQLITE_FULL || system_error == ENOSPC || system_error == EDQUOT;
}

bool IsDamaged(const SQLite::Exception& error) {
  // An extended code keeps its primary one in its low byte.
  constexpr int kPrimaryCode = 0xFF;
  const int code = error.getErrorCode() & kPrimaryCode;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : folder_(std::filesystem::absolute(file).parent_path()), lock_(Writable(file).string() + ".lock") {
  if (lock_.taken_elsewhere()) throw InUse("another server is already using " + folder_.string());
  if (!lock_.held()) throw std::runtime_error("cannot write to " + folder_.string());
  try {
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyMilliseconds);
    RefuseLaterVersion(*database_, file);
    database_->exec(kSchema);
    links_ = OpenLinkKey(*database_, folder_ / kLinkKeyFile);
    Upgrade(*database_, *links_);
    // On every start, so that an upgrade cut short by a kill after its commit leaves none of its old pages behind.
    database_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SQLite::Exception& error) {
    // SQLite names neither the file nor what can be done about it.
    if (IsDamaged(error)) {
      throw std::runtime_error(
          fmt::format("{} cannot be read ({}) and was left as it is: put back a copy of it, or "
                      "move it away to start with no accounts",
                      std::filesystem::absolute(file).string(), error.what()));
    }
    Rethrow(error);
  }
}

Store::~Store() = default;

void Store::Rethrow(const SQLite::Exception& error) const {
  // A transaction that fails takes back all that it did, so the disk is all there is to tell.
  if (IsDiskFull(error, database_.get())) throw DiskFull("the disk that holds " + folder_.string() + " is full");
  throw;
}

bool Store::Insert(const Player& player) try {
  const std::scoped_lock lock(mutex_);
  SQLite::Transaction transaction(*database_);
  if (Read(player.id)) return false;
  Write(*database_, player, Encode(player));
  transaction.commit();
  return true;
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

bool Store::Update(int id, const std::function<void(Player&)>& change) try {
  const std::scoped_lock lock(mutex_);
  SQLite::Transaction transaction(*database_);
  const std::optional<Player> before = Read(id);
  if (!before) return false;
  Player player = *before;
  change(player);
  const bool relinked = player.facebook_hash != before->facebook_hash;
  // Moving a link would take the account that holds it away from its player, without a word to either.
  if (relinked && !player.facebook_hash.empty() && ReadLinked(player.facebook_hash)) throw Refusal(Result::Invalid);
  const std::string state = Encode(player);
  if (state != Encode(*before) || relinked || player.device_hash != before->device_hash) {
    Write(*database_, player, state);
  }
  transaction.commit();
  return true;
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

std::optional<Player> Store::Find(int id) const try {
  const std::scoped_lock lock(mutex_);
  return Read(id);
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

std::optional<std::string> Store::DeviceHash(int id) const try {
  const std::scoped_lock lock(mutex_);
  SQLite::Statement query(*database_, "SELECT IFNULL(device_hash, '') FROM players WHERE id = ?");
  query.bind(1, id);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

bool Store::Claim(int id, const std::string& device_hash) try {
  const std::scoped_lock lock(mutex_);
  SQLite::Statement claim(*database_, "UPDATE players SET device_hash = ? WHERE id = ? AND device_hash IS NULL");
  claim.bind(1, device_hash);
  claim.bind(2, id);
  return claim.exec() == 1;
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

std::optional<int> Store::FindDevice(const std::string& device_hash) const try {
  const std::scoped_lock lock(mutex_);
  SQLite::Statement query(*database_, "SELECT id FROM players WHERE device_hash = ? LIMIT 1");
  query.bind(1, device_hash);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt();
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

std::optional<int> Store::FindLinked(std::string_view facebook_id) const try {
  const std::scoped_lock lock(mutex_);
  return ReadLinked(links_->Hash(facebook_id));
} catch (const SQLite::Exception& error) {
  Rethrow(error);
}

std::optional<int> Store::ReadLinked(const std::string& facebook_hash) const {
  SQLite::Statement query(*database_, "SELECT id FROM players WHERE facebook_id = ?");
  query.bind(1, facebook_hash);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt();
}

std::optional<Player> Store::Read(int id) const {
  SQLite::Statement query(*database_,
                          "SELECT state, IFNULL(facebook_id, ''), IFNULL(device_hash, '') FROM players WHERE id = ?");
  query.bind(1, id);
  if (!query.executeStep()) return std::nullopt;
  Player player = Decode(query.getColumn(0).getString());
  player.id = id;
  player.facebook_hash = query.getColumn(1).getString();
  player.device_hash = query.getColumn(2).getString();
  return player;
}

}  // namespace cd::server

// One player's whole career against the real program, which is killed on the way.
#include "tests/server/program.h"

#include <atomic>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "tests/support/sqlite_files.h"

namespace cd::test {
namespace {

using nlohmann::json;

/// SQLite asks the system's error number after a failure.
int NoRoom(int result) {
  errno = ENOSPC;
  return result;
}

/// While it lives, the files that SQLite opens are on a disk with no room left: whatever would write to one, or
/// make it or its shared memory grow, fails as the system fails it.
struct FullDisk : SqliteFiles {
  FullDisk()
      : SqliteFiles([](sqlite3_io_methods& methods) {
          methods.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return NoRoom(SQLITE_FULL); };
          methods.xTruncate = [](sqlite3_file*, sqlite3_int64) { return NoRoom(SQLITE_IOERR_TRUNCATE); };
          if (methods.xShmMap) {
            methods.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) {
              return NoRoom(SQLITE_IOERR_SHMSIZE);
            };
          }
        }) {}
};

/// A disk that fills up while its files are open, and has room again when the test says so.
struct FillingDisk : SqliteFiles {
  FillingDisk()
      : SqliteFiles([](sqlite3_io_methods& methods) {
          methods.xWrite = [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
            return full ? NoRoom(SQLITE_FULL) : Real(file)->xWrite(file, data, size, offset);
          };
        }) {}

  static inline std::atomic<bool> full = false;
};

class Career : public testing::Test {
 protected:
  json Ask(const std::string& uri, const std::string& fields = "") { return player_.Ask(uri, fields); }

  void ExpectBalances(std::string_view after) {
    const json user = Ask("get_user");
    EXPECT_EQ(user["soul"], souls_) << after;
    EXPECT_EQ(user["free_gem"], free_gems_) << after;
    EXPECT_EQ(user["charge_gem"], paid_gems_) << after;
    EXPECT_EQ(Ask("get_concept_list").size(), cards_) << after;
  }

  void KillAndRestart() {
    program_.emplace(folder_.path());
    player_.port = program_->port();
    ExpectBalances("a restart");
  }

  json Take(const json& gift) { return Ask("get_gift", "sqno=" + gift["sqno"].dump()); }

  void Register() {
    EXPECT_EQ(HttpGet(player_.port, "/check/maintenance.txt?t=20260115120000").body, "0");
    EXPECT_EQ(Ask("get_version")["version"], "1.0.0");
    EXPECT_EQ(HttpGet(player_.port, Ask("get_information")["path"]).status, 200);
    player_.viewer_id = Ask("init_user", "udid=&name=&os=Android")["viewerId"];
    EXPECT_EQ(player_.Balance("rank"), 1);
    EXPECT_EQ(player_.Balance("stamina"), 30);
    EXPECT_EQ(Ask("get_party"), json(std::vector<std::string>(5, "1,0,0,0,0,0")));
    EXPECT_EQ(Ask("clear_dungeon_list")["ClearDungeonList"], json::array());
    ExpectBalances("registering");
  }

  void PlayTutorial() {
    const json drawn = Ask("gacha", "gachaId=4");
    cards_ = 10;
    KillAndRestart();
    EXPECT_EQ(Ask("gacha", "gachaId=4"), drawn);

    EXPECT_EQ(Ask("get_dungeon_group_list")[0]["id"], 1);
    EXPECT_EQ(Ask("get_quest_list", "groupid=1")[0]["stamina"], 3);
    EXPECT_EQ(Ask("quest_start", "id=1")["user"]["stamina"], 27);
    KillAndRestart();
    const std::string report = "id=1&item_num=0&concept_num=2&soul=42";
    const json won = Ask("quest_results", report);
    souls_ += 84;
    cards_ += 2;
    KillAndRestart();
    EXPECT_EQ(Ask("quest_results", report), won);
    EXPECT_EQ(player_.Balance("experience"), 10);
    EXPECT_EQ(Ask("clear_dungeon_list")["ClearDungeonList"], json::array({1}));
    ExpectBalances("a repeated report");

    Ask("character_levelup", "characterId=1&soul=70&g_soul=0&b_soul=0");
    souls_ -= 70;
    EXPECT_EQ(Ask("get_character_list")[0]["experience"], 70);

    const int first_aid = won["concept"][0]["id"];
    EXPECT_EQ(won["concept"][0]["conceptId"], 4);
    Ask("concept_awake", fmt::format("destinationId={}&materialId={}", first_aid, won["concept"][1]["id"].dump()));
    --cards_;
    Ask("concept_lock", fmt::format("id={}&lock=1", first_aid));
    EXPECT_EQ(Ask("get_concept_list").back()["strengthenCount"], 1);
    EXPECT_EQ(Ask("get_concept_list").back()["lock"], 1);

    const std::string party = fmt::format("1,0,{},0,0,0", first_aid);
    EXPECT_EQ(Ask("set_party", "partyId=2&party=" + party)["result"], 200);
    EXPECT_EQ(Ask("get_party")[1], party);
    ExpectBalances("the lessons");
  }

  void CollectPresents() {
    free_gems_ += Ask("get_login_bonus")["loginbonus"].get<int>();
    EXPECT_TRUE(Ask("get_present").contains("gift"));
    for (const json& gift : Ask("get_gift_list")) {
      EXPECT_EQ(Take(gift)["result"], 200);
      free_gems_ += gift.value("free_gem", 0);
      paid_gems_ += gift.value("charge_gem", 0);
      souls_ += gift.value("soul", 0);
    }
    EXPECT_EQ(Ask("get_item_list").size(), 1u);
    EXPECT_EQ(Ask("use_item", "itemId=99&count=1&conceptId=104")["itemId"], 99);
    const json box = Ask("get_gift_list");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(Take(box[0])["character"]["characterId"], 3);
    ++cards_;
    EXPECT_EQ(Ask("set_party", "partyId=1&party=3,0,0,0,0,0")["result"], 200);
    ExpectBalances("the presents");
  }

  void SpendGems() {
    EXPECT_EQ(Ask("get_gacha_list").size(), 14u + 1);
    EXPECT_EQ(Ask("gacha_turn", "gachaId=4"), 0);
    EXPECT_EQ(Ask("gacha", "gachaId=4")["ConceptList"].size(), 10u);
    EXPECT_EQ(Ask("gacha_turn", "gachaId=4"), 1);
    EXPECT_EQ(Ask("gacha", "gachaId=5")["ConceptList"].size(), 10u);
    EXPECT_EQ(Ask("recovery_stamina")["stamina"], 31 + 31);
    EXPECT_EQ(Ask("extend_storage")["extension"], 1);
    EXPECT_EQ(Ask("revive")["result"], 200);
    free_gems_ -= 50 + 3 * 10;
    paid_gems_ -= 50;
    cards_ += 20;
    ExpectBalances("spending gems");
  }

  void TradeAndSell() {
    std::vector<std::string> fields;
    for (const json& card : Ask("get_concept_list")) {
      if (card["rare"] == 2) fields.push_back("conceptId=" + card["id"].dump());
    }
    ASSERT_GE(fields.size(), 7u);
    const json made = Ask("concept_trade", fmt::format("{}", fmt::join(std::span(fields).first(5), "&")))["concept"];
    EXPECT_TRUE(made["rare"] == 2 || made["rare"] == 3);
    Ask("concept_sale", fields[5] + "&" + fields[6] + "&conceptId=0");
    souls_ += 2 * 100 - 500;
    cards_ -= 4 + 2;
    ExpectBalances("trading and selling");
  }

  TempFolder folder_;
  std::optional<Program> program_{folder_.path()};
  Caller player_{program_->port()};
  int souls_ = 0;
  int free_gems_ = 0;
  int paid_gems_ = 0;
  std::size_t cards_ = 0;
};

TEST_F(Career, UsesEveryOperationAndSurvivesKills) {
  Register();
  PlayTutorial();
  CollectPresents();
  SpendGems();
  TradeAndSell();
  EXPECT_TRUE(Ask("set_facebookid", "facebookid=1234")["transferId"].is_string());
  KillAndRestart();
  EXPECT_EQ(Ask("req_transfer", "facebookid=1234&os=Android")["viewerId"], player_.viewer_id);
  EXPECT_EQ(program_->End(SIGTERM), 0);
}

TEST(ServerProgram, KeepsTheAccountsForItsOwnerAlone) {
  using std::filesystem::perms;
  const TempFolder folder;
  const Program program(folder.path());
  EXPECT_EQ(std::filesystem::status(folder.path() / "players.db").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(ServerProgram, RefusesToShareItsFolderWithAnotherServer) {
  const TempFolder folder;
  const Program first(folder.path());
  const std::string command =
      fmt::format("'{}' --data-dir='{}' --port=0 2>&1", (server::ProgramDirectory() / "concept_server").string(),
                  folder.path().string());
  FILE* second = popen(command.c_str(), "r");
  ASSERT_NE(second, nullptr);
  std::string output;
  for (char line[256]; std::fgets(line, sizeof line, second);) output += line;
  // The launcher tells it from other failures, and says that the game already runs there.
  const int status = pclose(second);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_EQ(output, fmt::format("another server is already using {}\n", folder.path().string()));
  EXPECT_EQ(Caller{first.port()}.Ask("get_version")["version"], "1.0.0");
}

TEST(ServerProgram, SaysSoWhenItsDiskIsFull) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "players.db";
  server::Store(file).Insert({.id = 1});
  const FullDisk full;
  try {
    const server::Store store(file);
    ADD_FAILURE() << "the store opened on a full disk";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), fmt::format("the disk that holds {} is full", folder.path().string()));
  }
}

TEST(ServerProgram, AnswersADiskThatFillsUpWith507AndSaysWhichInItsLog) {
  const FillingDisk disk;
  const TempFolder folder;
  server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
  const Caller player{server.port(), server.RegisterPlayer(kDeviceSecret)};
  server.store().Update(player.viewer_id, [](server::Player& account) { account.free_gem = 10; });

  FillingDisk::full = true;
  testing::internal::CaptureStderr();
  const HttpReply refused = player.SendWithKey("draw", "gacha", "gachaId=3");
  const std::string log = testing::internal::GetCapturedStderr();
  FillingDisk::full = false;
  EXPECT_EQ(refused.status, 507);
  EXPECT_EQ(refused.body, R"({"error":"the server's disk is full"})");
  EXPECT_EQ(log, fmt::format("the disk that holds {} is full\n", folder.path().string()));
  // Nothing of the draw was kept, its key included, so it is carried out once there is room.
  EXPECT_EQ(player.SendWithKey("draw", "gacha", "gachaId=3").status, 200);
  EXPECT_EQ(player.Balance("free_gem"), 5);
}

TEST(Kills, OfTheServerLoseNothingAnsweredAndPayNothingTwice) {
  constexpr int kKills = 25;
  constexpr std::int64_t kSouls = 100'000;
  const TempFolder folder;
  server::Player account{.id = 1, .soul = kSouls};
  account.AddCharacter(server::kGuestCharacter);
  server::Store(folder.path() / "players.db").Insert(account);

  std::mt19937 random(std::random_device{}());
  std::optional<Program> program(folder.path());
  std::int64_t paid = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    Caller player{program->port(), account.id};
    std::jthread spender([&] {
      while (player.Send("character_levelup", "characterId=1&soul=1").status == 200) ++paid;
    });
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
    program->End(SIGKILL);
    spender.join();

    player.port = program.emplace(folder.path()).port();
    const std::int64_t experience = player.Ask("get_character_list")[0]["experience"];
    // The request that was under way may have been carried out.
    ASSERT_TRUE(experience == paid || experience == paid + 1) << experience << " after " << paid << " answers";
    ASSERT_EQ(player.Balance("soul"), kSouls - experience);
    paid = experience;
  }
  EXPECT_GT(paid, 0);
}

}  // namespace
}  // namespace cd::test

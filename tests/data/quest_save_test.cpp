/*
 * Checks that a quest survives a restart or a kill, and that a snapshot which no longer fits is
 * refused. Two saves work together: the hand-over holds the quest, its floors, the party and the
 * resident, and the snapshot holds the state of play. The hand-over is saved first, since saving
 * it makes an earlier snapshot stale, and loaded first, since a snapshot counts only for the quest
 * that `data` holds. SnapshotAt builds the states to compare, numbered by turn.
 */
#include "data/quest_save.h"

#include <optional>

#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/data/model_fixture.h"
#include "tests/support/kill_in_mid.h"

namespace cd::test {
namespace {

constexpr int kSide = 30;

/// Two floors. No field has its default, and every list differs from `turn` to `turn`.
QuestSnapshot SnapshotAt(int turn) {
  using enum DirectionCode;
  const std::vector bad = {BadStatusId::Burn};
  const FloorField floor{Left, 1, 2,   kSide, kSide,        3,     {4, -1}, 5, turn,
                         true, 6, {7}, {8},   {"9,10", ""}, false, {11, 12}};
  const EnemyField enemy{1,    2,    5'000'000'000,
                         3,    4,    ChaseState::Asleep,
                         true, {5},  bad,
                         6,    7,    8,
                         9,    true, 10,
                         11,   12,   13,
                         14,   Up,   turn,
                         15,   16,   {17},
                         {18}, {19}};
  const SpecialField object{1, 2, 3, turn, 4, 5, bad, 6, 7, 8, 9, true, 10, 11, 12, Right, {13}};
  // The monster is on the first floor and the object on the second, so each list also has an empty
  // floor, closed by its own entry. `now_floor` is 1, the last of the two floors.
  return {.player = {2, 1, turn, 3, 4, 5, 6, true, {7}, {ItemId::Throw}, {8}, {StatusId::Drain}, {9}, {10}, bad},
          .floors = {floor, floor},
          .masus = std::vector<MasuField>(2 * kSide * kSide, {MasuStatus::Spikes, turn, true}),
          .enemies = {enemy, {.id = kEndOfFloorId}, {.id = kEndOfFloorId}},
          .specials = {{.id = kEndOfFloorId}, object, {.id = kEndOfFloorId}}};
}

const DungeonField kQuest = {1, 2, "題", 3, "3,14", 20, 4, 5, 6, "0,7", 8, "1,53", 9, "0,1,102", 150, 10};
const std::vector<FloorItem> kFloors = {{7, "map", "1.2.3.4.5"}};

struct QuestSaveTest : testing::Test, TempFolder {
  QuestSaveTest() {
    data().dungeon_info = kQuest;
    data().dungeon_floors = kFloors;
    data().party_num = 2;
    data().use_friend_chara = true;
    data().chara_story_id = 31;
    SaveQuestHandOver(data());
  }

  Data& data() { return game->data; }
  /// Ends the game before it starts again on the same folder, as a player's restart does.
  Data& Restart() {
    // References to the old `data()` are dead from here on; callers must go on with the one
    // returned.
    game.reset();
    game.emplace(settings);
    return data();
  }

  const Settings settings = Settings::ForLocalServer(path());
  std::optional<ModelFixture> game{std::in_place, settings};
};

TEST_F(QuestSaveTest, ARestartResumesTheQuestWithItsPartyAndResident) {
  SaveQuestSnapshot(data(), SnapshotAt(1));
  Data& resumed = Restart();
  ASSERT_TRUE(LoadQuestHandOver(resumed));
  EXPECT_EQ(resumed.dungeon_info, kQuest);
  EXPECT_EQ(resumed.dungeon_floors, kFloors);
  EXPECT_EQ(std::tie(resumed.party_num, resumed.use_friend_chara, resumed.chara_story_id), std::tuple(2, true, 31));
  EXPECT_EQ(LoadQuestSnapshot(resumed), SnapshotAt(1));
}

TEST_F(QuestSaveTest, ASnapshotThatIsStaleOrDoesNotFitIsNotResumed) {
  // The returned function runs later, when this call has ended, so it has to keep its own copy of
  // `change`.
  const auto save_changed = [&](void (*change)(QuestSnapshot&)) {
    return [this, change] {
      QuestSnapshot snapshot = SnapshotAt(1);
      change(snapshot);
      SaveQuestSnapshot(data(), snapshot);
    };
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"ended", [&] { ForgetQuest(data()); }},
      {"started again", [&] { SaveQuestHandOver(data()); }},
      {"another quest", [&] { ++data().dungeon_info.id; }},
      {"a key is absent", [&] { data().save().Delete(save_quest_player); }},
      {"a key is damaged", [&] { data().save().Save(save_quest_floor, "junk"); }},
      {"empty", save_changed([](QuestSnapshot& s) { s = {}; })},
      {"no such floor", save_changed([](QuestSnapshot& s) { s.player.now_floor = 2; })},
      {"a square short", save_changed([](QuestSnapshot& s) { s.masus.pop_back(); })},
      {"a floor not closed", save_changed([](QuestSnapshot& s) { s.enemies.pop_back(); })},
      {"an object on no floor", save_changed([](QuestSnapshot& s) { s.specials.emplace_back(); })},
      {"a buff without turns", save_changed([](QuestSnapshot& s) { s.player.status_turn.clear(); })},
  };
  for (const auto& [name, spoil] : cases) {
    SaveQuestSnapshot(data(), SnapshotAt(1));
    // Shows that each case starts from a snapshot that loads, whatever the case before it did, so
    // the refusal below comes from this one change.
    ASSERT_TRUE(LoadQuestSnapshot(data()));
    spoil();
    EXPECT_FALSE(LoadQuestSnapshot(data())) << name;
  }
}

TEST_F(QuestSaveTest, ADamagedHandOverChangesNothing) {
  // Only one of the keys is damaged, yet the quest must stay at its default too, so loading may
  // not change the model before all parts have been read. The restart matters, as the running game
  // still holds kQuest in memory.
  data().save().Save(save_quest_floor_item, 1);
  Data& restarted = Restart();
  ASSERT_FALSE(restarted.save().closed()) << "the restarted game does not read the save";
  EXPECT_FALSE(LoadQuestHandOver(restarted));
  EXPECT_EQ(restarted.dungeon_info, DungeonField{});
}

/// Saves turn after turn, writing a byte to `saved` after each, until the process is killed.
[[noreturn]] void SaveForEver(const Settings& settings, int saved) noexcept {
  ModelFixture game(settings);
  for (int turn = 1;; ++turn) {
    SaveQuestSnapshot(game.data, SnapshotAt(turn));
    // The byte goes out only once the save has returned, so the number of bytes is the number of
    // finished saves.
    if (write(saved, "", 1) != 1) _exit(1);
  }
}

TEST(Kills, InMidSaveLeaveTheOldSnapshotOrTheNewOne) {
  for (int round = 0; round < 25; ++round) {
    const TempFolder folder;
    const Settings settings = Settings::ForLocalServer(folder.path());
    const int finished =
        KillInMid([&](int saved) { SaveForEver(settings, saved); }, std::chrono::microseconds(round * 370));
    ASSERT_GE(finished, 0);

    const ModelFixture restarted(settings);
    const std::optional<QuestSnapshot> found = LoadQuestSnapshot(restarted.data);
    // A kill during save 8 leaves `finished` at 7, and the file holds snapshot 7 or, if the save
    // was through but its byte was not, 8. A mix of the two equals neither, because `turn` is part
    // of the player, the floors, the squares, the monsters and the objects.
    EXPECT_TRUE(found == SnapshotAt(finished) || found == SnapshotAt(finished + 1)) << "round " << round;
  }
}

}  // namespace
}  // namespace cd::test

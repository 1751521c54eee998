// Floors in the real scene: who is put where, coming back from a snapshot, and monsters leaving.
#include <set>

#include <gtest/gtest.h>

#include "data/quest_save.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/floors/removal.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/quest_snapshot.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;

const Masu* StairsOf(const FloorController& floor) {
  // Null when the floor has no stairs; otherwise the pointer is into the floor's own squares and
  // lasts no longer than they do.
  const auto found = std::ranges::find(floor.masus, MasuStatus::Stairs, &Masu::masu_status);
  return found == floor.masus.end() ? nullptr : &*found;
}

/// A floor of one open room, 15 squares on each side, with the player at `start`.
DrawnFloor OpenRoom(Point start) {
  constexpr int kSide = 15;
  DrawnFloor drawn{.rows = std::vector(kSide, std::string(kSide, '.'))};
  // Rows come first, so the index is y and then x.
  drawn.rows[start.y][start.x] = '@';
  return drawn;
}

void ExpectSoundOccupants(const FloorController& floor, int monsters_per_room, bool first) {
  const Masu* stairs = StairsOf(floor);
  // A failed ASSERT leaves only this helper, so the caller goes on with its next floor.
  ASSERT_TRUE(stairs);
  EXPECT_NE(stairs->room_id, floor.room_id);
  EXPECT_TRUE(stairs->obj.empty());
  EXPECT_EQ(floor.enemies.size(), floor.room_route.size() * monsters_per_room);

  // Starting with the player's square and the stairs makes an insert fail for anyone placed on
  // them, as well as for two actors on one square.
  std::set<const Masu*> taken = {floor.now_masu, stairs};
  const auto expect_own_square = [&](const Actor& actor) {
    EXPECT_TRUE(taken.insert(actor.now_masu).second);
    EXPECT_FALSE(actor.now_masu->corridor() || actor.now_masu->masu_status == MasuStatus::BlowAway);
  };
  for (const Enemy* enemy : floor.enemies) {
    expect_own_square(*enemy);
    // Only the first floor must keep the player's room free of monsters.
    EXPECT_FALSE(first && enemy->room_id == floor.room_id);
  }
  for (const SpecialObject* object : floor.sp_objs) {
    // Explosion traps belong to no room and are exempt from the rule of one square each; every
    // other object must have a room.
    if (object->type != SpecialObjectType::ExplosionTrap) expect_own_square(*object);
    EXPECT_EQ(object->room_id == kNoRoom, object->type == SpecialObjectType::ExplosionTrap);
  }
}

/// Opens the quest again from what has been saved, and gives the snapshot of what was built.
QuestSnapshot Rebuilt(QuestDriver& quest) {
  quest.Open();
  quest.WaitFor("Tap Next");
  // The snapshot is filled in by this call and returned as a copy, because the next Open builds
  // the game again.
  PrepareSaveQuest(quest.game());
  return *quest.game().snapshot;
}

TEST(FloorBuilding, EveryQuestIsBuiltSoundlyAndComesBackTheSame) {
  QuestDriver quest;
  for (const content::Quest& entry : quest.server().catalog().quests) {
    SCOPED_TRACE(entry.id);
    quest.Choose(entry.id);
    const QuestSnapshot first = Rebuilt(quest);
    for (std::size_t i = 0; i < entry.floors.size(); ++i) {
      // Designed floors are skipped here, as their occupants need not follow the count per room,
      // but they still take part in the comparison below.
      if (quest.game().plan.floors[i].designed()) continue;
      ExpectSoundOccupants(*quest.game().fcon[i], entry.monsters_per_room, i == 0);
    }

    SaveQuestSnapshot(quest.data(), first);
    const QuestSnapshot second = Rebuilt(quest);
    // Without this check, a fresh build that happened to come out equal would pass as a restored
    // one.
    ASSERT_TRUE(quest.game().progress.recreate);
    EXPECT_TRUE(first.floors == second.floors && first.masus == second.masus);
    EXPECT_TRUE(first.specials == second.specials);
    EXPECT_TRUE(first.enemies == second.enemies);
  }
}

TEST(FloorBuilding, AQuestUnderWayComesBackTheSame) {
  constexpr int kTurns = 25;
  for (const int quest_id : {38, 67, 93}) {
    SCOPED_TRACE(quest_id);
    QuestDriver quest;
    quest.Play(quest_id);
    GameController& game = quest.game();
    // Enough health to outlast the turns, so a death can't end the run early.
    game.player.player_hp = game.player.player_hp_max = 1'000'000;
    SpeedUp(game);
    quest.WaitUntil(
        [&] {
          // Auto mode is switched on again whenever it has dropped out; otherwise the turn count
          // could stand still.
          if (!game.autoplay.automode) AutoMode(game);
          return game.floor().turn_count >= kTurns;
        },
        "some turns of auto mode");

    // Taken from what the game itself recorded during play, with no PrepareSaveQuest here, and
    // compared as a whole after reopening.
    const QuestSnapshot saved = *game.snapshot;
    SaveQuestSnapshot(quest.data(), saved);
    EXPECT_TRUE(Rebuilt(quest) == saved);
  }
}

TEST(FloorBuilding, ACrampedFloorGetsItsStairsAndWhatFits) {
  QuestDriver quest;
  quest.Choose(2);
  DungeonField& info = quest.data().dungeon_info;
  info.floor = 7;
  // Three by three gives nine squares. On the second floor the player and the stairs take two, so
  // 7 of the 20 monsters fit. The first floor gets none, since its player's room is kept free.
  info.size = info.size_max = 3;
  info.enemy = 20;
  Rebuilt(quest);
  for (const auto& floor : quest.game().fcon) EXPECT_TRUE(StairsOf(*floor));
  EXPECT_TRUE(quest.game().fcon[0]->enemies.empty());
  EXPECT_EQ(quest.game().fcon[1]->enemies.size(), 7U);

  // Twelve attempts end with nine objects marked noentry, as many as the floor has squares, so the
  // surplus finds no place.
  for (int i = 0; i < 12; ++i) SpRandomPop(quest.game(), Prefab::Flame);
  EnemyPresage(quest.game());
  EXPECT_EQ(std::ranges::count_if(quest.floor().sp_objs, &SpecialObject::noentry), 9);
}

TEST(FloorBuilding, TheBorderIsDrawnOnlyInsideTheWindowAroundThePlayer) {
  QuestDriver quest;
  quest.Play({OpenRoom({5, 5})});
  quest.Step();
  int drawn = 0;
  // Counts active tiles whose cell lies outside the floor, which are the border ones.
  for (const Node& tile : quest.floor().holder->Find("Masu")->children())
    drawn += tile.active() && !quest.floor().Contains(CellAt(tile.local_position()));
  // The row above the floor and the column before it, each of them 13 squares long.
  EXPECT_EQ(drawn, 25);
}

TEST(FloorBuilding, TheTilesFollowTheSquaresAndTheWindowAsThePlayerWalks) {
  QuestDriver quest;
  quest.Play({OpenRoom({2, 2})});
  // The stops bring different sides into the window: near (5,5) the first row and column, at (8,8)
  // no border, since it spans 2 to 14, and at (11,11) the far sides.
  for (const Point goal : {Point{5, 5}, Point{8, 8}, Point{11, 11}, Point{11, 7}, Point{8, 2}}) {
    quest.TapSquare(goal);
    // Reaching the square isn't enough; input opens only when the walk is over, and the next tap
    // needs it.
    quest.WaitUntil([&] { return quest.floor().pos() == goal && quest.game().turn.input_ok; }, "the walk");
    quest.Step();
    const FloorController& floor = quest.floor();
    std::set<std::pair<int, int>> shown;
    for (const Node& tile : floor.holder->Find("Masu")->children()) {
      if (!tile.active()) continue;
      const Point cell = CellAt(tile.local_position());
      shown.emplace(cell.x, cell.y);
      // A tile on the floor must belong to a square that has its mesh, and one off the floor must
      // lie in the window.
      EXPECT_TRUE(floor.Contains(cell) ? floor.At(cell)->mesh : floor.InDrawnWindow(cell)) << cell.x << "," << cell.y;
    }
    // The reverse direction: a square marked as having a mesh needs an active tile, and an
    // unmarked one must have none.
    for (const Masu& masu : floor.masus) EXPECT_EQ(shown.contains({masu.pos.x, masu.pos.y}), masu.mesh);
  }
}

TEST(FloorBuilding, BadQuestDataLeadsHome) {
  QuestDriver quest;
  quest.Choose(2);
  quest.data().dungeon_info.floor_info = "0,4711";
  // An empty main scene is enough for the way home to end somewhere.
  quest.engine().RegisterScene(kMainScene, [](Node&) {});
  quest.Open();
  quest.Tap("OK");
  quest.WaitForScene(kMainScene);
  EXPECT_FALSE(quest.data().save().Load<int>(save_quest_start_id));
}

TEST(FloorBuilding, ASnapshotThatDoesNotFitStartsAfresh) {
  QuestDriver quest;
  quest.Choose({{.rows = {"#####", "#@aC#", "#####"}, .monsters = {{'a', 1}}}});
  const QuestSnapshot sound = Rebuilt(quest);
  // Each case spoils one aspect of a sound snapshot. In a row five wide, x = 5 is just past the
  // end and x = 0 is a wall. The negative sizes still multiply to 15, the right number of squares,
  // so a check of the product alone would let them through.
  const std::vector<std::function<void(QuestSnapshot&)>> damages = {
      [](QuestSnapshot& s) { s.floors[0].now_x = 5; },
      [](QuestSnapshot& s) { s.floors[0].now_x = 0; },
      [](QuestSnapshot& s) { s.floors[0].maparr.pop_back(); },
      [](QuestSnapshot& s) { s.floors[0].room_route = {"15"}; },
      [](QuestSnapshot& s) { s.floors[0].width = -5, s.floors[0].height = -3; },
      [](QuestSnapshot& s) { s.masus[6].masu_status = MasuStatus{16}; },
      [](QuestSnapshot& s) { s.masus[6].room_id = 2; },
      [](QuestSnapshot& s) { s.enemies[0].target_masu = {-1}; },
      [](QuestSnapshot& s) { s.enemies[0].charge_turn = 1; },
      [](QuestSnapshot& s) { s.specials[0].now_y = -1; },
      [](QuestSnapshot& s) { s.player.party_chara = 7; },
      [](QuestSnapshot& s) { s.player.belongings = {ItemId{9}}; },
  };
  // Every case starts from a new copy, so the damages don't add up. The drawn floor builds the
  // same each time, which is why a fresh start equals the sound snapshot; recreate tells the two
  // apart.
  for (const auto& damage : damages) {
    QuestSnapshot damaged = sound;
    damage(damaged);
    SaveQuestSnapshot(quest.data(), damaged);
    EXPECT_TRUE(Rebuilt(quest) == sound);
    EXPECT_FALSE(quest.game().progress.recreate);
  }

  // Unknown kinds are treated more mildly than broken structure: the snapshot is still used, and
  // only the monster and the object it can't place are left out.
  QuestSnapshot strangers = sound;
  strangers.enemies[0].enemy_id = 99;
  strangers.specials[0].type = 8;
  SaveQuestSnapshot(quest.data(), strangers);
  Rebuilt(quest);
  EXPECT_TRUE(quest.game().progress.recreate && quest.floor().enemies.empty() && quest.floor().sp_objs.empty());
}

TEST(FloorBuilding, ABossFloorResumedWithoutItsBossIsWon) {
  QuestDriver quest;
  quest.Choose({{.rows = {"@.b"}, .monsters = {{'b', 30}}}}, {.gimmicks = {GimmickId::BossFloor}});
  QuestSnapshot saved = Rebuilt(quest);
  // The order matters, because the second pass erases the boss from the same snapshot. He is the
  // only monster, so the first entry is his.
  for (const bool beaten : {false, true}) {
    if (beaten) saved.enemies.erase(saved.enemies.begin());
    SaveQuestSnapshot(quest.data(), saved);
    Rebuilt(quest);
    EXPECT_EQ(quest.game().progress.victory_boss, beaten);
  }
}

TEST(Removal, AKillPaysOnceAndWeakensTheLastBoss) {
  QuestDriver quest;
  quest.SetParty({.lv = 40, .concepts = {{110, 1}, {110, 4}}});
  quest.Play({{.rows = {"@.a.z"}, .monsters = {{'a', 1}, {'z', kLastBossKind}}}});
  Enemy& small = *quest.floor().enemies[0];
  const Enemy& boss = *quest.floor().enemies[1];
  ASSERT_TRUE(Damaged(quest.game(), small, 999));
  DeathEnemy(quest.game(), small);
  // Repeated on purpose: the soul and the boss's health below must be those after a single death.
  DeathEnemy(quest.game(), small);
  EXPECT_EQ(quest.game().player.soul, 23);
  EXPECT_EQ(boss.hp, 2600);
}

TEST(Removal, TheLastBossTakesTheRestWithItButNobodyDiesTwice) {
  QuestDriver quest;
  quest.SetParty({.chara = 2});
  quest.Play({{.rows = {"@e.b.b.a"}, .monsters = {{'e', 14}, {'b', 30}, {'a', 1}}}});
  GameController& game = quest.game();
  // A copy of the list, since the floor's own one shrinks as monsters are removed.
  const std::vector<Enemy*> all = quest.floor().enemies;
  for (Enemy* enemy : {all[0], all[1], all[2]}) {
    Damaged(game, *enemy, 999);
    DestroyEnemy(game, *enemy);
  }
  // Both bosses are already destroyed, yet the win must wait until the second is removed too.
  RemoveEnemy(game, *all[1]);
  EXPECT_FALSE(game.progress.victory_boss);
  RemoveEnemy(game, *all[2]);

  // The untouched 'a' and the destroyed 'e' were never removed by hand, so the last boss's removal
  // cleared them. One explosion line in the log shows that this sweep didn't run a death twice.
  EXPECT_TRUE(quest.floor().enemies.empty());
  EXPECT_EQ(game.player.soul, 20);
  EXPECT_EQ(std::ranges::count_if(game.log.message_logs, [](const auto& line) { return line.contains("爆発した"); }),
            1);
  // The square is free, so it is the end of the fight that refuses the newcomer.
  EXPECT_FALSE(EnemyPop(game, *quest.floor().At({2, 0}), {}));
}

}  // namespace
}  // namespace cd::test

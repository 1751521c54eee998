// What the tests of monsters and objects share: draws that a test decides, and the real scene with the player waiting.
#pragma once

#include <set>

#include <gtest/gtest.h>

#include "dungeon/actors/enemy_health.h"
#include "dungeon/play/turn_sequencer.h"
#include "tests/support/quest_driver.h"

namespace cd::dungeon {

/// No spread; chances above one half pass; "one in n" happens exactly for the n in `wins`.
struct Rigged : Random {
  explicit Rigged(std::set<int> winning = {}) : wins(std::move(winning)) {}

  int Int(int low, int high) override { return low == 0 && wins.contains(high) ? 0 : std::max(low, high - 1); }
  float Float(float low, float high) override { return (low + high) / 2; }

  std::set<int> wins;
};

/// Walls the rows in. 'a' and 'b' are slimes and 'o' is of another kind; 'd' is a decoy, 'k' an ally, 'm' a mine and
/// 'f' a flame. The letters of `in_corridor` stand in a corridor.
inline test::DrawnFloor Arena(const std::vector<std::string>& rows, std::string in_corridor = {}) {
  const std::string wall(rows.front().size() + 2, '#');
  test::DrawnFloor drawn{
      .rows = {wall},
      .monsters = {{'a', 1}, {'b', 1}, {'o', 28}},
      .objects = {{'d', Prefab::Scarecrow2}, {'k', Prefab::Knight1}, {'m', Prefab::Mine1}, {'f', Prefab::Flame}},
      .in_corridor = std::move(in_corridor)};
  for (const std::string& row : rows) drawn.rows.push_back('#' + row + '#');
  drawn.rows.push_back(wall);
  return drawn;
}

/// The player has 533 HP. Every monster has 1,000 HP, an attack of 20 and the player's level.
class ActorsTest : public testing::Test {
 protected:
  static constexpr int kLevel = 50;
  static constexpr std::int64_t kHp = 1000;

  ActorsTest() { quest.SetParty({.lv = kLevel}); }

  /// Monster 'a' gets the abilities.
  void Begin(test::DrawnFloor floor_drawn, const std::vector<EnemySpecial>& abilities = {}) {
    dice().wins.clear();
    drawn = std::move(floor_drawn);
    quest.Play({drawn}, {.level = kLevel});
    monsters.clear();
    objects.clear();
    for (Enemy* enemy : floor().enemies) {
      enemy->hp = enemy->max_hp = kHp;
      enemy->attack = 20;
      monsters[drawn.rows[enemy->pos().y][enemy->pos().x]] = enemy;
    }
    for (SpecialObject* placed : floor().sp_objs) objects[drawn.rows[placed->pos().y][placed->pos().x]] = placed;
    if (!abilities.empty()) monster().special = abilities;
  }

  /// Lets the others have their turns.
  void Pass(int turns = 1) {
    for (int turn = 0; turn < turns; ++turn) {
      const int before = floor().turn_count;
      EnemyTurnStart(game());
      quest.WaitForTurn();
      quest.Step(2);
      EXPECT_EQ(floor().turn_count, before + 1);
      EXPECT_EQ(quest.data().animating, 0);
    }
  }

  GameController& game() const { return quest.game(); }
  FloorController& floor() const { return quest.floor(); }
  PlayerState& player() const { return game().player; }
  Rigged& dice() const { return static_cast<Rigged&>(quest.engine().random()); }
  Enemy& monster(char letter = 'a') const { return *monsters.at(letter); }
  SpecialObject& object(char letter) const { return *objects.at(letter); }
  std::int64_t player_loss() const { return player().player_hp_max - player().player_hp; }
  int markers() const { return floor().omens->child_count(); }

  test::QuestDriver quest{1, std::make_unique<Rigged>()};
  test::DrawnFloor drawn;
  std::map<char, Enemy*> monsters;
  std::map<char, SpecialObject*> objects;
};

}  // namespace cd::dungeon

// The real scene with every draw fixed, so that the numbers of a fight can be worked by hand.
#pragma once

#include <gtest/gtest.h>

#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/play/tap_input.h"
#include "tests/support/quest_driver.h"

namespace cd::test {

using namespace dungeon;

/// No spread, chances above one half pass, and "one in n" never happens.
struct Steady : Random {
  int Int(int low, int high) override { return std::max(low, high - 1); }
  float Float(float low, float high) override { return (low + high) / 2; }
};

inline constexpr std::int64_t kTough = 10'000;

/// The guest at level 50 has 533 HP and a base attack of 77, and deals five times a concept's damage.
class Combat : public testing::Test {
 protected:
  Combat() { quest.SetParty({.lv = 50}); }

  /// The player faces up, and the monsters are tough and get no turns.
  void Begin(std::vector<std::string> rows, std::map<char, int> kinds = {}) {
    for (const char letter : std::string("abcdefgh")) kinds.insert({letter, 1});
    drawn = {.rows = std::move(rows), .monsters = std::move(kinds)};
    quest.Play({drawn}, {.level = 50});
    quest.floor().now_direction = DirectionCode::Up;
    player().status = {{StatusId::TripleAction}};
    monsters.clear();
    for (Enemy* enemy : quest.floor().enemies) {
      enemy->hp = enemy->max_hp = kTough;
      monsters[drawn.rows[enemy->pos().y][enemy->pos().x]] = enemy;
    }
  }

  void Use(int id, int lv = 4) {
    player().concepts[0] = {id, lv, 5, 5};
    Concept(game(), 0);
    quest.WaitForTurn();
    EXPECT_EQ(quest.data().animating, 0);
  }

  void Swing() {
    SwingInPlace(game());
    quest.WaitForTurn();
  }

  std::int64_t HitFor(EnemyHit hit) {
    const std::int64_t before = player().player_hp;
    const RoutineHandle blow = game().Start(EnemyAttack(game(), *monsters['a'], std::move(hit), true));
    quest.WaitUntil([&] { return !blow.running(); }, "the hit");
    return before - player().player_hp;
  }

  std::int64_t Lost(char letter) { return kTough - monsters.at(letter)->hp; }
  GameController& game() { return quest.game(); }
  PlayerState& player() { return game().player; }

  QuestDriver quest{1, std::make_unique<Steady>()};
  DrawnFloor drawn;
  std::map<char, Enemy*> monsters;
};

}  // namespace cd::test

// What the tests of a quest's play share.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/quest_driver.h"

namespace cd::dungeon {

class PlayTest : public testing::Test {
 protected:
  static constexpr int kSlime = 1;

  /// A floor of one walled room or row of rooms; 'a' is a slime and 'k' an ally.
  static test::DrawnFloor Walled(const std::vector<std::string>& rows) {
    const std::string wall(rows.front().size() + 2, '#');
    test::DrawnFloor drawn{.rows = {wall}, .monsters = {{'a', kSlime}}, .objects = {{'k', Prefab::Knight1}}};
    for (const std::string& row : rows) drawn.rows.push_back('#' + row + '#');
    drawn.rows.push_back(wall);
    return drawn;
  }

  void Play(const std::vector<std::string>& rows, const test::DrawnRules& rules = {}) {
    quest.Play({Walled(rows)}, rules);
  }

  void Go(Point cell) {
    quest.TapSquare(cell);
    quest.WaitForTurn();
  }

  GameController& game() const { return quest.game(); }
  FloorController& floor() const { return quest.floor(); }
  PlayerState& player() const { return game().player; }

  test::QuestDriver quest;
};

}  // namespace cd::dungeon

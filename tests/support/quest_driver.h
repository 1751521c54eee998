// A driver that goes straight to the real dungeon scene, past the home screen.
//
//   QuestDriver quest;
//   quest.SetParty({.lv = 20, .concepts = {{14}, {3, 4}}});
//   quest.Play({{.rows = {"#####", "#@a.#", "#####"}, .monsters = {{'a', 1}}}});  // Or `quest.Play(5)`.
//   quest.TapSquare({2, 1});
//   quest.WaitForTurn();
#pragma once

#include <vector>

#include "dungeon/game_controller.h"
#include "tests/support/drawn_floor.h"
#include "tests/support/driver.h"

namespace cd::test {

struct PartySetup {
  struct Card {
    int concept_id;
    int lv = 1;
  };

  int chara = 1;
  int lv = 1;
  std::vector<Card> concepts;
};

struct DrawnRules {
  std::vector<GimmickId> gimmicks;
  int level = 1;
  int tile_set = 1;
};

class QuestDriver : public Driver {
 public:
  /// Has a player who has finished the tutorial, logged in and ready for a quest.
  /// `draws` replaces the game's source of chance.
  explicit QuestDriver(std::uint64_t seed = 1, std::unique_ptr<Random> draws = nullptr);

  /// Changes the first party, on the server too.
  void SetParty(const PartySetup& party);

  // `Choose…` starts a quest as the home screen does; `Open` goes to its tip panel; `Play` does both and taps on.

  void Choose(int quest_id);
  /// No monsters appear on these floors, and the server knows nothing of the quest.
  void Choose(const std::vector<DrawnFloor>& floors, const DrawnRules& rules = {});
  void Open();
  void CloseTip();
  void Play(int quest_id);
  void Play(const std::vector<DrawnFloor>& floors, const DrawnRules& rules = {});
  /// Quits the app, starts it again and opens the saved quest's tip panel.
  void Reopen();

  dungeon::GameController& game() const;
  dungeon::FloorController& floor() const { return game().floor(); }
  /// Whether a line of the quest's log contains `part`.
  bool Logged(std::string_view part) const;

  void TapSquare(dungeon::Point cell);
  /// Waits until the player may act.
  void WaitForTurn(float limit = kPatience);

 private:
  void LogIn();
};

}  // namespace cd::test

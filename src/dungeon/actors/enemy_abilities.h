// What some monsters do in place of attacking: healing, summoning, repainting the floor, and the last boss's script.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Places up to `max` monsters around the summoner. True when any appeared.
bool SummonEnemy(GameController& game, const Enemy& summoner, const EnemySpawn& spawn, int max);

/// Itself or a neighbour, to whom it turns; null when it heals nobody this turn.
Enemy* ChoosePatient(Random& random, Enemy& healer);
/// True, with a log line, when it has called corpses to the player's room.
bool SummonCorpses(GameController& game, const Enemy& enemy);

// Each of these is a whole action, and hands the turn back.
Routine Heal(GameController& game, Enemy& healer, Enemy& patient);
Routine ChangePanels(GameController& game, Enemy& enemy);
void FollowBossScript(GameController& game, Enemy& boss);

}  // namespace cd::dungeon

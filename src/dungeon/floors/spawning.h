// Putting special objects and monsters on the current floor, and changing its squares.
#pragma once

#include <string_view>

#include "dungeon/game_controller.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

/// Gives the player a body on `now_masu`, and ends when the model stands.
Routine CreateAvatar(GameController& game);

SpecialObject& CreateSpObj(GameController& game, Prefab prefab, Masu& masu);
/// Restores a saved object; null when no template has its type and variant.
SpecialObject* CreateSpObj(GameController& game, const SpecialField& record);
/// Leaves the drop that the asset stands for; nothing if it is not a known drop.
void CreateSpObjName(GameController& game, std::string_view bundle_name, std::string_view asset_name, Masu& masu);

// On a random room square that no object blocks; nothing when there is none.
void SpRandomPop(GameController& game, Prefab prefab);
void EnemyPresage(GameController& game);

/// With `effect` it appears in a flash.
Enemy& EnemyCreate(GameController& game, Masu& masu, EnemySpawn spawn, bool effect);
/// Restores a saved monster; nothing when its kind is unknown.
void EnemyCreate(GameController& game, const EnemyField& record);
/// False, and no monster, after the boss's defeat or when the player, a monster or an object is in the way.
bool EnemyPop(GameController& game, Masu& masu, const EnemySpawn& spawn);

/// Gives the square another kind and tile, and notes it in `changed_masu_num`. All else on it stays.
void ChangeMasu(GameController& game, Masu& masu, MasuStatus kind);

}  // namespace cd::dungeon

// The controls and panels over the dungeon, and the rig that the cameras follow the player on.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Called once, with `game.scene` filled and no floor yet. Builds the display under the controller's node and fills
/// `game.battle_ui` and `game.display`; adds the rig, the touch input and the pause handler.
void BuildBattleDisplay(GameController& game);

/// Puts the rig and the direction ring on the current floor's player at once.
void FollowPlayer(GameController& game);

/// Shows or hides the explanation of a card.
void ExplainText(GameController& game, bool shown);

}  // namespace cd::dungeon

// The numbers that rise over whoever is hit or healed.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

class PlayerImage;

enum class PopKind {
  /// Taken by a monster or an object.
  Blow,
  /// Taken by the player.
  Wound,
  /// Regained by anyone.
  Heal,
};

/// Floats the amount over the model; nothing for 0.
void PopNumber(GameController& game, const PlayerImage& image, std::int64_t amount, PopKind kind);

}  // namespace cd::dungeon

// Takes the cards of a draw from the server's reply into the game model, for the scene that reveals them.
#pragma once

#include "shell/services.h"

namespace cd {

/// The ten-card draw that is free for a new player and the step-up draw later.
inline constexpr int kStepUpGacha = 4;

/// Fills `gacha_concepts` and `gacha_charas`, and marks what is new. Each entry has a "concept" and a "character".
/// Throws ReplyError, with nothing changed, for an entry that cannot be read.
void TakeDrawnCards(Services& services, const std::vector<JsonTree>& entries);

/// Under the gauge. It leaves the overlay up.
Routine LoadDrawnPictures(Services& services);

/// Loads the cards' pictures and the player's new holdings, and opens `scene`.
Routine RevealDrawnCards(Services& services, const char* scene);

}  // namespace cd

// What the two kinds of bot do when it is their turn.
#pragma once

#include "tests/support/quest_driver.h"

namespace cd::test {

PartySetup WildParty(Random& random, int quest_level);
void ActWildly(QuestDriver& quest, Random& random);

/// Cards of three stars at most, or four for the last chapters, awakened as far as a player of that level would have.
PartySetup EarnestParty(Random& random, int quest_level);
/// Whether auto mode should hand over to `ActInEarnest`.
bool NeedsCare(const dungeon::GameController& game);
void ActInEarnest(dungeon::GameController& game);

}  // namespace cd::test

// One seeded quest, played to its end by a bot while the dungeon's invariants are watched.
#pragma once

namespace cd::test {

inline constexpr int kQuestCount = 115;

enum class Manner {
  Wild,     ///< Any party, and anything that a player can do, continues and restarts included.
  Earnest,  ///< A common party of the quest's own level, which tries to win and never continues.
};

struct Outcome {
  int turns = 0;
  bool cleared = false;
};

constexpr int QuestOfSeed(int seed) { return seed % kQuestCount + 1; }
/// Every other pass over the quests plays the first one as the tutorial, with its lessons and its locks.
constexpr bool IsTutorialSeed(int seed) { return QuestOfSeed(seed) == 1 && seed / kQuestCount % 2 == 0; }

/// Throws at the first fault.
Outcome RunQuest(int seed, Manner manner);

}  // namespace cd::test

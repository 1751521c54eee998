// What fixed seeds make of a few quests' floors and chests, against the catalog kept in tests/catalog/floors.txt.
#include <set>

#include <fmt/format.h>

#include "dungeon/combat/chests.h"
#include "tests/support/kept_output.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;

/// Generated floors of three sizes, and a designed one among them.
constexpr int kQuests[] = {3, 39, 75};
// With three quests, two seeds give the catalog six sections.
constexpr std::uint64_t kSeeds[] = {1, 2};

/// As a drawn floor writes it.
char Letter(const Masu& masu) {
  // A status without a letter of its own comes out as ',' in a corridor and '.' elsewhere, so a
  // new status stays unnoticed in the catalog until it gets a case here.
  switch (masu.masu_status) {
    case MasuStatus::Wall: return '#';
    case MasuStatus::Stairs: return '>';
    case MasuStatus::IceFloor: return '_';
    case MasuStatus::PoisonSwamp: return '~';
    case MasuStatus::LavaFloor: return '^';
    case MasuStatus::Spikes: return '!';
    case MasuStatus::BlowAway: return '*';
    case MasuStatus::ExplosionFloor: return 'x';
    case MasuStatus::NoAttackPanel: return 'N';
    case MasuStatus::NoConceptPanel: return 'S';
    case MasuStatus::PowerPanel: return 'P';
    case MasuStatus::GuardPanel: return 'G';
    case MasuStatus::RecoveryPanel: return 'R';
    case MasuStatus::QuestionPanel: return '?';
    case MasuStatus::CollapsedFloor: return 'o';
    default: return masu.corridor() ? ',' : '.';
  }
}

// Writes a heading, the map row by row, then monsters and objects in the order the floor holds
// them. A change of that order alone therefore changes the catalog.
std::string Describe(const FloorController& floor, int number) {
  std::set<int> rooms;
  for (const Masu& masu : floor.masus) {
    // Ids of zero or less are not counted as rooms, and the set counts a room once however many
    // squares it has.
    if (masu.room_id > 0) rooms.insert(masu.room_id);
  }
  std::string text = fmt::format("floor {}: {} x {}, {} rooms, tile set {}\n", number, floor.width, floor.height,
                                 rooms.size(), floor.map_type);
  for (int y = 0; y < floor.height; ++y) {
    text += "  ";
    for (int x = 0; x < floor.width; ++x) {
      const Masu& masu = *floor.At({x, y});
      // Compares addresses, not positions, so '@' replaces the letter of the one square the player
      // stands on.
      text += &masu == floor.now_masu ? '@' : Letter(masu);
    }
    text += "\n";
  }
  for (const Enemy* enemy : floor.enemies) {
    text += fmt::format("  monster {}: kind {}, level {}, at {} {}\n", enemy->id, enemy->enemy_id, enemy->lv,
                        enemy->pos().x, enemy->pos().y);
  }
  for (const SpecialObject* object : floor.sp_objs) {
    // The type is written as its number, so reordering the enumerators changes the catalog even if
    // the floors stay the same.
    text += fmt::format("  object {}: type {}, variant {}, at {} {}\n", object->id, std::to_underlying(object->type),
                        object->sp_id, object->pos().x, object->pos().y);
  }
  return text;
}

/// Opens every chest of the floor that the player stands on, in the order of the floor's objects.
std::string OpenChests(GameController& game) {
  std::string text = "chests opened on the first floor:";
  // Goes through a copy of the list, which stays valid if opening a chest adds or removes objects
  // on the floor.
  for (SpecialObject* object : std::vector(game.floor().sp_objs)) {
    if (object->type != SpecialObjectType::Chest) continue;
    const std::size_t concepts = game.player.treasure.size();
    const std::int64_t souls = game.player.soul;
    OpenChest(game, *object);
    // What a chest held is read from the player before and after: a longer treasure list means a
    // concept, otherwise the gain in souls is written, even if it is 0.
    text += game.player.treasure.size() > concepts ? " a concept" : fmt::format(" {} souls", game.player.soul - souls);
  }
  return text + "\n";
}

TEST(Seeds, MakeTheFloorsOfTheCatalog) {
  std::string catalog =
      "# Written by ./check renew: the floors that fixed seeds make as the quest starts, and what their chests hold.\n";
  for (const std::uint64_t seed : kSeeds) {
    for (const int quest_id : kQuests) {
      // A new driver for each pair starts again from the seed, so no section depends on the draws
      // made for the one before.
      QuestDriver quest(seed);
      quest.Play(quest_id);
      catalog += fmt::format("\nquest {}, seed {}\n", quest_id, seed);
      for (std::size_t floor = 0; floor < quest.game().fcon.size(); ++floor)
        catalog += Describe(*quest.game().fcon[floor], static_cast<int>(floor) + 1);
      // Chests come last, after all floors are described, because opening them changes the game
      // that Describe reads.
      catalog += OpenChests(quest.game());
    }
  }
  EXPECT_TRUE(MatchesKept("catalog/floors.txt", catalog));
}

}  // namespace
}  // namespace cd::test

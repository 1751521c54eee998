/*
 * Settles what an opened chest gives, a concept or souls, then takes the chest off the floor and
 * angers a monster that wanted it. The quest's gimmicks steer the odds.
 */
#include "dungeon/combat/chests.h"

#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

// The first gimmick that matches decides, so ChestConcept beats ChestSoul, and ChestOften counts
// just when none of the others is set.
bool HoldsConcept(const QuestRules& rules, Random& random) {
  if (rules.Has(GimmickId::ChestConcept)) return true;
  if (rules.Has(GimmickId::ChestSoul)) return false;
  if (rules.Has(GimmickId::ChestRare)) return OneIn(random, 5);
  if (rules.Has(GimmickId::ChestVeryRare)) return OneIn(random, 10);
  return random.Int(0, 3) < (rules.Has(GimmickId::ChestOften) ? 2 : 1);
}

void AngerThief(GameController& game) {
  for (Enemy* enemy : game.floor().enemies) {
    if (!enemy->Has(EnemySpecial::ChestThief)) continue;
    BufStatus(game, *enemy, EnemyBuff::Angry);
    MessageLog(game, game.NameOf(*enemy) + "は宝箱を取られて怒っている！");
    // Just the first thief in the list gets angry.
    return;
  }
}

}  // namespace

void OpenChest(GameController& game, SpecialObject& chest) {
  // With the most chests already held no roll is made, and the player gets souls even under
  // ChestConcept.
  if (std::ssize(game.player.treasure) < rules::kMostChests && HoldsConcept(game.rules, game.random())) {
    MessageLog(game, Cyan("宝箱を手に入れた！"));
    game.player.treasure.push_back(1);
    SetPoint(game);
  } else {
    const int souls = game.random().Int(5, 20);
    MessageLog(game, Cyan("宝箱にはソウルが入っていた！"));
    MessageLog(game, Cyan(fmt::format("{}ソウル", souls)) + "を入手した。");
    GetSoul(game, souls);
  }
  Removed(game, chest);
  AngerThief(game);
}

}  // namespace cd::dungeon

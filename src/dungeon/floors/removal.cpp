/*
 * Carries a monster's death through the floor's shared state. DeathEnemy first strikes it off the
 * `enemies` list and then clears its square, paying souls and perhaps an item on the way. Both
 * halves can kill again: the loss of the last boss finishes the remaining monsters, and another
 * monster's death hurts the last boss, so the calls recurse through DeathEnemy. The early returns
 * on the list and on the square stop a second pass over the same monster.
 */
#include "dungeon/floors/removal.h"

#include <algorithm>

#include "data/concept_reach.h"
#include "data/data.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/kill_hints.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr std::int64_t kVictoryDamage = 9999;
/// What the last boss loses with each other monster.
constexpr std::int64_t kWeakeningDamage = 200;

constexpr std::int64_t kSoulsPerKill = 5;
constexpr int kSoulConcept = 110;
constexpr ByLevel<int> kSoulConceptBonus = {5, 6, 8, 10};
constexpr std::array kSoulSkillLevels = {1, 10, 40, 50};
constexpr int kDropConcept = 84;

// Starts from 5 and adds a bonus for each matching slot, so duplicates stack, then 1 for each
// skill level that passes. One slot worth 8 and two passed levels give 5 + 8 + 2 = 15.
void PaySouls(GameController& game) {
  std::int64_t souls = kSoulsPerKill;
  for (const ConceptSlot& slot : game.player.concepts) {
    if (slot.id == kSoulConcept) souls += AtLevel(kSoulConceptBonus, slot.lv);
  }
  souls += std::ranges::count_if(kSoulSkillLevels, [&](int lv) { return SkillCheck(game, Chara::Guest, lv); });
  MessageLog(game, Cyan(fmt::format("{}ソウル", souls)) + "を入手した。");
  GetSoul(game, souls);
}

void RollItemDrop(GameController& game, Masu& masu) {
  // Each matching slot rolls by itself, at 0.2 for level 1 and 0.5 for level 4. The first success
  // ends the rolling, so a kill drops one item at most.
  const bool dropped = std::ranges::any_of(game.player.concepts, [&](const ConceptSlot& slot) {
    return slot.id == kDropConcept && game.random().Float(0.0f, 1.0f) <= 0.2f + 0.1f * static_cast<float>(slot.lv - 1);
  });
  if (!dropped || masu.obj_contain_type(SpecialObjectType::Item) || masu.masu_status == MasuStatus::Stairs) return;

  MessageLog(game, Gold(game.data.concept_title(kDropConcept)) + "の効果発動！");
  EffectOn(game, Effect::Appear, masu.position(5.0f));
  CreateSpObj(game, Prefab::RandomItem, masu);
}

void WeakenLastBoss(GameController& game) {
  const std::vector<Enemy*>& enemies = game.floor().enemies;
  const auto found = std::ranges::find(enemies, kLastBossKind, &Enemy::enemy_id);
  if (found == enemies.end() || (*found)->dead) return;

  Enemy& boss = **found;
  MessageLog(game, game.NameOf(boss) + "の魔力が弱まった！");
  if (Damaged(game, boss, kWeakeningDamage)) DeathEnemy(game, boss);
}

void WinBossFloor(GameController& game) {
  game.progress.victory_boss = true;
  // A copy, because DeathEnemy erases from the live list while this loop runs.
  const std::vector<Enemy*> rest(game.floor().enemies.rbegin(), game.floor().enemies.rend());
  for (Enemy* enemy : rest) {
    // Those that an area attack has killed stay listed until it ends, and must not die twice.
    if (enemy->dead || Damaged(game, *enemy, kVictoryDamage)) DeathEnemy(game, *enemy);
  }
}

}  // namespace

void RemoveEnemy(GameController& game, Enemy& enemy) {
  std::vector<Enemy*>& enemies = game.floor().enemies;
  if (std::erase(enemies, &enemy) == 0) return;
  // With several bosses on the floor, the win waits for the last of them. The dying one is already
  // erased and does not count.
  if (enemy.Boss() && std::ranges::none_of(enemies, &Enemy::Boss)) WinBossFloor(game);
  if (game.in_tutorial_quest()) ShowKillHint(game);
}

void DestroyEnemy(GameController& game, Enemy& enemy, Reward reward) {
  Masu& masu = *enemy.now_masu;
  // The square must still hold this very monster, or nothing is paid or cleared.
  if (masu.enemy != &enemy) return;

  for (SpecialObject* object : game.floor().sp_objs) object->RemoveEnemy(enemy);
  if (reward == Reward::Paid) {
    MessageLog(game, game.NameOf(enemy) + "を倒した！");
    PaySouls(game);
    RollItemDrop(game, masu);
  }
  masu.LeaveEnemy();
  if (enemy.enemy_id != kLastBossKind) WeakenLastBoss(game);
}

void DeathEnemy(GameController& game, Enemy& enemy) {
  // The list comes first, so that whatever DestroyEnemy sets off no longer finds this monster
  // there.
  RemoveEnemy(game, enemy);
  DestroyEnemy(game, enemy);
}

void RemoveSp(GameController& game, const SpecialObject& object) { std::erase(game.floor().sp_objs, &object); }

void DestroySp(GameController& game, const SpecialObject& object) {
  for (Enemy* enemy : game.floor().enemies) enemy->RemoveSp(object);
}

}  // namespace cd::dungeon

/*
 * These actions place monsters, heal, repaint the floor or run a boss's steps. For healing,
 * choosing and acting are separate: the patient is picked first, with the healer turned to it, and
 * the routine then waits for the player's step and the jump before any HP changes. The boss script
 * reads its place from `boss_turn`, where the quotient by eight is the round and the remainder the
 * step.
 */
#include "dungeon/actors/enemy_abilities.h"

#include "data/data.h"
#include "data/directions.h"
#include "data/lists.h"
#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/reach.h"
#include "dungeon/actors/special_attacks.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/message_log.h"

namespace cd::dungeon {
namespace {

constexpr int kPanelServantKind = 13;
constexpr int kPanelServantPeriod = 10;

// The last boss goes through four rounds of eight steps. In the first three a pair of guardians opens the next round;
// in the last it drops its shield.
constexpr int kRoundSteps = 8;
constexpr int kFirstSummoningStep = 5;
constexpr int kGuardianLevel = 45;
constexpr std::array<std::array<int, 2>, 3> kGuardians = {{{49, 50}, {46, 48}, {47, 51}}};

void BeginNextRound(GameController& game, Enemy& boss) {
  // Steps 5 to 7 give round 0 and the first pair, then `boss_turn` 8. Step 29 gives round 3, past
  // the table, and sets 32, which is `kShieldBrokenTurn`.
  const int round = boss.boss_turn / kRoundSteps;
  if (round >= std::ssize(kGuardians)) {
    MessageLog(game, game.NameOf(boss) + "を守るオーラが消えた！");
    MessageLog(game, game.NameOf(boss) + "は暴走している！");
  } else {
    for (const int kind : kGuardians[round]) {
      // With no room for a guardian `boss_turn` stays as it is, so the summoning can be tried
      // again when the boss is alone.
      if (!SummonEnemy(game, boss, {.enemy_id = kind, .lv = kGuardianLevel}, 1)) return;
    }
    MessageLog(game, game.NameOf(boss) + "はガーディアンを召喚した！");
  }
  boss.boss_turn = (round + 1) * kRoundSteps;
}

}  // namespace

bool SummonEnemy(GameController& game, const Enemy& summoner, const EnemySpawn& spawn, int max) {
  int appeared = 0;
  for (const DirectionCode direction : random_sort_list(game.random(), round_range())) {
    Masu* masu = summoner.now_masu->GetMasu(direction);
    // Only a monster that really appeared counts towards `max`. That must be at least 1, since a
    // limit of 0 is never met and would fill every free neighbour.
    if (CanStep(game.floor(), summoner, masu, direction) && EnemyPop(game, *masu, spawn) && ++appeared == max) break;
  }
  return appeared > 0;
}

Enemy* ChoosePatient(Random& random, Enemy& healer) {
  const bool heals_weak = healer.Has(EnemySpecial::HealWeak);
  const bool heals_hurt = healer.Has(EnemySpecial::HealHurt);
  // The draw comes last, so it is made only for a patient that qualifies. When it fails, the
  // neighbours get their chance.
  if ((heals_weak || healer.Has(EnemySpecial::SelfHeal)) && healer.wounded() && OneIn(random, 2)) return &healer;

  for (const DirectionCode direction : kDirections) {
    const Masu* masu = healer.now_masu->GetMasu(direction);
    Enemy* other = masu ? masu->enemy : nullptr;
    if (!other || other->dead) continue;
    if (((heals_weak && other->wounded()) || (heals_hurt && other->hp < other->max_hp)) && OneIn(random, 2)) {
      Face(healer, direction);
      return other;
    }
  }
  return nullptr;
}

bool SummonCorpses(GameController& game, const Enemy& enemy) {
  const int max = SummonCount(enemy.special);
  if (max == 0 || enemy.in_route || enemy.room_id != game.floor().room_id || !OneIn(game.random(), 4)) return false;
  if (!SummonEnemy(game, enemy, {.enemy_id = kCorpseKind, .lv = enemy.lv}, max)) return false;
  MessageLog(game, game.NameOf(enemy) + "は" + Red(game.data.enemy_name(kCorpseKind)) + "を召喚した！");
  return true;
}

Routine Heal(GameController& game, Enemy& healer, Enemy& patient) {
  co_await UntilPlayerRests(game);
  Animate(healer, "attack");
  co_await Hop(game, healer);
  // Either may have died during the waits. The turn is still handed back.
  if (healer.dead || patient.dead) co_return AttackMoveWait(game, healer);
  EnemyHeal(game, patient.max_hp / 3, patient, &patient == &healer ? nullptr : &healer, /*mess=*/true);
}

Routine ChangePanels(GameController& game, Enemy& enemy) {
  using enum MasuStatus;
  constexpr std::array kPanels = {Spikes, NoAttackPanel, NoConceptPanel, PowerPanel, GuardPanel, RecoveryPanel};
  co_await UntilPlayerRests(game);
  EffectOn(game, Effect::PanelChange, enemy.now_masu->position(kEffectHeight));
  MessageLog(game, game.NameOf(enemy) + "はパネルを作り変えた！");
  co_await Seconds(1.0f);

  for (Masu& masu : game.floor().masus) {
    if (masu.masu_status != Wall && masu.masu_status != Stairs) ChangeMasu(game, masu, Pick(game.random(), kPanels));
  }
  // Only when it is alone, on turns 1, 11, 21 and so on.
  if (game.floor().enemies.size() == 1 && enemy.turn_count % kPanelServantPeriod == 1) {
    SummonEnemy(game, enemy, {.enemy_id = kPanelServantKind}, 1);
  }
  AttackMoveWait(game, enemy);
}

void FollowBossScript(GameController& game, Enemy& boss) {
  const auto charge = [&](EnemySpecial attack) { game.Start(AttackReserve(game, boss, attack)); };
  const int step = boss.boss_turn % kRoundSteps;
  if (!boss.shielded()) return charge(EnemySpecial::Rampage);

  // Even steps just pass. Steps 1 and 3 charge the pillar; from 5 on, a boss standing alone starts
  // the next round, otherwise 5 charges the pillar again and 7 the great spell. The charging
  // branch does not advance `boss_turn` here.
  if (step % 2 == 0) {
    ++boss.boss_turn;
  } else if (step >= kFirstSummoningStep && game.floor().enemies.size() == 1) {
    BeginNextRound(game, boss);
  } else {
    return charge(step == kRoundSteps - 1 ? EnemySpecial::GrandSpell : EnemySpecial::DarkPillar);
  }
  MoveWait(game, boss, DirectionCode::None);
}

}  // namespace cd::dungeon

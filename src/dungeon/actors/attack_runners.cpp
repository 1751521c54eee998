/*
 * Special attacks turn a shape into a list of squares and strike these one at a time, each hit
 * awaited before the next. Who is there is looked up when a square's turn comes, so an earlier hit
 * can change what a later one finds. The dash delivers its hit after landing, while the heal and
 * the buff are no routines and act at once.
 */
#include "dungeon/actors/attack_runners.h"

#include "data/directions.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/reach.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

// As factors of a walk's time per square.
constexpr float kRushSpeed = 0.4f;
constexpr float kDashSpeed = 0.8f;

/// The object that a hit on the square would reach. A flame shelters its square.
SpecialObject* Victim(const Masu& masu) {
  // With a flame on the square this gives null even when something with HP stands there too, so
  // Strike passes over it.
  return masu.obj_contain_type(SpecialObjectType::Flame) ? nullptr : masu.obj_contain_hp();
}

Routine Strike(GameController& game, Enemy& enemy, const Masu& masu, EnemyHit hit) {
  const bool player = game.floor().ExistPlayer(masu);
  if (player || Victim(masu)) {
    co_await EnemyAttack(game, enemy, std::move(hit), /*other_turn=*/true, player ? nullptr : Victim(masu));
  }
}

Routine StrikeAll(GameController& game, Enemy& enemy, std::vector<Masu*> squares, EnemyHit hit) {
  // The list and the hit are parameters by value, so they live in the routine and outlast the
  // caller's temporaries across each wait.
  for (const Masu* masu : squares) co_await Strike(game, enemy, *masu, hit);
}

std::vector<Masu*> LineToFirstBlock(const Enemy& enemy, int range) {
  std::vector<Masu*> line = CheckLongRangeAttack(enemy, range);
  // The blocked square itself stays, so that it is struck as well: with five squares and the third
  // blocked, three remain.
  if (const auto block = std::ranges::find_if(line, &Masu::blocked); block != line.end())
    line.erase(block + 1, line.end());
  return line;
}

bool FacesPlayer(const GameController& game, const Enemy& enemy) {
  const std::vector<Masu*> front = CheckLongRangeAttack(enemy, 1);
  return !front.empty() && game.floor().ExistPlayer(*front.front());
}

}  // namespace

Routine LongRangeAttack(GameController& game, Enemy& enemy, int range, EnemyHit hit) {
  return StrikeAll(game, enemy, LineToFirstBlock(enemy, range), std::move(hit));
}

Routine RoundAttack(GameController& game, Enemy& enemy, std::vector<DirectionCode> pattern, EnemyHit hit) {
  return StrikeAll(game, enemy, CheckRoundAttack(enemy, std::move(pattern)), std::move(hit));
}

Routine TargetAttack(GameController& game, Enemy& enemy, EnemyHit hit) {
  return StrikeAll(game, enemy, enemy.target_masu, std::move(hit));
}

Routine EntireAttack(GameController& game, Enemy& enemy, EnemyHit hit) {
  FloorController& floor = game.floor();
  if (enemy.in_route) co_return co_await StrikeAll(game, enemy, Neighbours(*enemy.now_masu), hit);

  for (const Masu* exit : floor.ExitsOf(enemy.room_id)) co_await Strike(game, enemy, *exit, hit);
  if (floor.room_id == enemy.room_id) co_await Strike(game, enemy, *floor.now_masu, hit);
  // Hits may change the floor's list during a wait, so the loop runs over a copy. The records
  // outlive their bodies, and `dead` filters out objects that an earlier hit finished.
  for (const SpecialObject* object : std::vector(floor.sp_objs)) {
    const Masu& masu = *object->now_masu;
    if (object->dead || object->room_id != enemy.room_id || masu.obj_contain_type(SpecialObjectType::Block)) continue;
    if (SpecialObject* victim = Victim(masu)) co_await EnemyAttack(game, enemy, hit, /*other_turn=*/true, victim);
  }
}

Routine LongMoveAttack(GameController& game, Enemy& enemy, int range, EnemyHit hit) {
  const std::vector<Masu*> line = LineToFirstBlock(enemy, range);
  // Chosen before the dash, because the line starts from the square that the monster is about to
  // leave. Whatever stands behind the first target is not hit.
  const auto target =
      std::ranges::find_if(line, [&](Masu* masu) { return game.floor().ExistPlayer(*masu) || Victim(*masu); });

  const bool rush = range == kEndless;
  if (LongRangeMove(game, enemy, range, rush ? kRushSpeed : kDashSpeed)) {
    const Handle<Node> trail = EffectOn(game, rush ? Effect::RushTrail : Effect::DashTrail, enemy.position(),
                                        enemy.body.get(), get_direction_eular(enemy.now_direction, 180.0f));
    co_await UntilLanded(enemy);
    Destroy(trail);
  }
  // A dash that could not start still hits. Strike looks at the square again, so a target that
  // left it meanwhile is spared.
  if (target != line.end() && !enemy.dead) co_await Strike(game, enemy, **target, hit);
}

void LongRangeHeal(GameController& game, const Enemy& enemy, std::int64_t amount) {
  if (!FacesPlayer(game, enemy)) return;
  MessageLog(game, game.NameOf(enemy) + "は" + get_party_chara_name(game) + "を回復した！");
  Heal(game, amount, /*lv_bonus=*/false);
}

void LongRangeBuf(GameController& game, const Enemy& enemy, StatusId type, int turn) {
  if (!FacesPlayer(game, enemy)) return;
  MessageLog(game, game.NameOf(enemy) + "は" + get_party_chara_name(game) + "に強化ステータスを付与した！");
  GetStatus(game, type, turn, 0);
}

}  // namespace cd::dungeon

// A monster's state.
#pragma once

#include <vector>

#include "data/enemy_stats.h"
#include "dungeon/actors/actor.h"

namespace cd::dungeon {

struct SpecialObject;

enum class EnemyBuff { Angry = 1, Fed = 2 };

/// The kinds that the rules name, besides `kCorpseKind`.
inline constexpr int kLastBossKind = 27;
inline constexpr int kRevivingKind = 44;

/// The step of the scripted boss at which its shield is gone.
inline constexpr int kShieldBrokenTurn = 32;

/// The steps that it goes back when its great spell is released or broken.
inline constexpr int kSpellSetback = 3;

/// The chasing turn around which the long-fighting bosses change their ways.
inline constexpr int kLateTurn = 50;

/// How a new monster starts.
struct EnemySpawn {
  int enemy_id = 0;  ///< 0 draws one of the quest's kinds.
  int lv = 0;        ///< 0 is the quest's level.
  ChaseState chase = ChaseState::Wandering;
  bool clone = false;  ///< Starts just below half its HP.
};

struct Enemy : Actor {
  bool Boss() const { return Has(EnemySpecial::Boss); }
  bool shielded() const { return Has(EnemySpecial::ShieldedBoss) && boss_turn != kShieldBrokenTurn; }

  /// Forgets a decoy or an ally that is gone.
  void RemoveSp(const SpecialObject& object) {
    std::erase(provocation_objs, &object);
    std::erase(opposition_objs, &object);
  }

  int enemy_id = 1;  ///< The kind.
  std::vector<EnemyBuff> buf_status;
  std::vector<Handle<Node>> effects;  ///< The mark of each entry of `bad_status`, or none.

  // What it knows.
  ChaseState chase = ChaseState::Chasing;
  bool sickness = false;                         ///< Loses its next turn.
  Point target2;                                 ///< Only carried through the snapshot.
  std::vector<SpecialObject*> provocation_objs;  ///< The decoys that it has noticed.
  std::vector<SpecialObject*> opposition_objs;   ///< The allies that it has noticed.

  // Special attacks.
  EnemySpecial next_special_attack = EnemySpecial::None;
  int charge_turn = 0;
  std::vector<Masu*> target_masu;
  int boss_turn = 0;
  bool gvolmo_flg = false;  ///< Has turned on the player once.

  // This turn.
  int turn_move_count = 0;  ///< -1 the turn is lost, 0 the first action, 1 the second.
  int challenge_count = 0;  ///< New routes tried.
  bool attack_phase = true;
};

}  // namespace cd::dungeon

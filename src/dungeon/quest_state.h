// The state of the quest being played, grouped by concern. GameController holds one of each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/codes.h"
#include "dungeon/grid.h"
#include "dungeon/hold.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "rules/account.h"
#include "rules/quests.h"

namespace cd::dungeon {

struct Enemy;
struct Masu;
struct SpecialObject;

inline constexpr int kMaxBelongings = 5;

/// The characters, by id, whose skills the rules test.
enum class Chara { Guest = 1, Volmo = 2, Myarudo = 3, Petra = 4, Cook = 5, Tilda = 6 };

struct QuestRules {
  bool Has(GimmickId gimmick) const { return std::ranges::find(gimmickarr, gimmick) != gimmickarr.end(); }

  std::vector<GimmickId> gimmickarr;
  std::vector<int> enemyarr;  ///< The quest's monster kinds.
  int enemy_count = 0;        ///< Monsters per room.
  int enemy_pop_turn = 10;    ///< Turns between spawn markers; 0 for none.
  int dangeon_lv = 1;
  std::vector<int> info_bgm;  ///< Each floor's tile set and music. Set before the quest's set-up.
};

struct ConceptSlot {
  int id = 0;  ///< 0 in an empty slot.
  int lv = 1;
  int mp = 0;  ///< Uses left.
  int mp_max = 0;
};

/// With neither turns nor uses it lasts for the floor.
struct Buff {
  StatusId id{};
  int status_turn = 0;
  int status_count = 0;
};

struct PlayerState {
  bool Has(StatusId buff) const { return std::ranges::find(status, buff, &Buff::id) != status.end(); }
  bool Has(BadStatusId bad) const { return std::ranges::find(bad_status, bad) != bad_status.end(); }
  bool Equips(int concept_id) const {
    return std::ranges::find(concepts, concept_id, &ConceptSlot::id) != concepts.end();
  }

  int party_chara = 0;
  int player_lv = 1;
  std::int64_t player_hp = 100;
  std::int64_t player_hp_max = 100;
  std::int64_t attack_point = 10;
  std::int64_t soul = 0;
  bool my_revive = false;  ///< The cat's one revival is spent.

  std::array<ConceptSlot, rules::kPartySlots> concepts;
  std::vector<ItemId> belongings;
  std::vector<int> treasure;  ///< A 1 for each chest that held a concept.
  std::vector<Buff> status;
  std::vector<BadStatusId> bad_status;
  std::vector<Handle<Node>> bad_effects;  ///< The mark of each entry of `bad_status`, or none.
};

struct TurnState {
  bool input_ok = false;
  bool deathing = false;  ///< From the player's death until the revival.
  int deaths = 0;         ///< Deaths so far; see Life.
  bool enemy_attack_phase = true;
  int sp_turn = 0;
  std::vector<Enemy*> now_enemies;
  std::vector<SpecialObject*> now_sp_objs;
  std::vector<int> changed_masu_num;  ///< The squares whose kind has changed this turn.
};

/// The jump towards a square and back.
enum class MoveBack { None = 0, Out = 1, Back = 2 };

struct MoveState {
  bool moving = false;
  Hold moved;                   ///< Holds `Data::animating` from the start of a forced move to its end.
  bool warp = false;            ///< The end of this move starts the enemy phase.
  bool jumping = false;         ///< The next move is a high jump.
  bool animation_move = false;  ///< The arrival only closes the move; the square does nothing.
  bool caution = false;         ///< The stop before an awake monster is spent.
  MoveBack move_back = MoveBack::None;
  Tween tween;  ///< Of the body.
  int masu_count = 0;
  Point previous;                              ///< The square left by the last step.
  std::vector<DirectionCode> direction_order;  ///< The route; its first entry is the step being made.
};

/// Seconds per square of the player's walk, and of an actor's.
inline constexpr float masu_speed = 0.25f;
inline constexpr float masu_enemy_speed = 0.15f;

struct TouchState {
  /// While the tutorial waits for a tap on one square, nothing else is taken.
  bool locked() const { return tutorial_next != Point{}; }

  Masu* tap_masu = nullptr;
  bool direction_change_swipe = false;
  bool direction_changing = false;
  Point tutorial_next;
  bool camera_tutorial = false;
};

struct AutoState {
  bool automode = false;
  bool pinch_check = false;  ///< Switched on at low HP, so low HP does not stop it.
  DirectionCode auto_route_direction = DirectionCode::None;
  Point target;  ///< The exit that it walks to.
};

/// The second swing after a critical hit.
enum class DoubleAttack { None = 0, Due = 1, UnderWay = 2 };

struct CombatState {
  int now_cid = 0;  ///< The concept being used; 0 for the normal attack.
  DoubleAttack double_attack = DoubleAttack::None;
  bool count_already = false;  ///< This attack has spent its buffs' uses.
  bool critical_attack = false;
  int now_range = -1;  ///< Squares flown by the tracked shot; -1 when there is none.
  Point starting;      ///< Where the dash began.
};

struct LogState {
  std::vector<std::string> message_nows;  ///< This turn's lines.
  std::vector<std::string> message_logs;  ///< The whole quest's.
};

struct QuestProgress {
  int now_floor = 0;
  int all_enemy_count = 0;  ///< The next monster's id.
  int all_sp_count = 0;     ///< The next object's id.
  bool victory_boss = false;
  bool recreate = false;    ///< The quest is resumed. Decided once, before its set-up.
  bool createwait = false;  ///< From the request for the set-up until the first floor is ready.
  bool cleared = false;
  bool first_clear = false;
  bool clearwait = false;  ///< From the clear until the server has answered.
};

}  // namespace cd::dungeon

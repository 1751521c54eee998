/*
 * Resolves what the player's square does once a move ends, then closes the move. Reset refreshes
 * shadow and light, handles a room's first entry, applies the square's harm or gift, then looks
 * for an item, a blow-away or stairs. The survival helpers return false once PlayerDeath has been
 * called, and the caller must then return at once. MoveEnd is reached unless the player dies, is
 * thrown to another square or takes the stairs.
 */
#include "dungeon/play/arrival.h"

#include "dungeon/actors/object_life.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/blessings.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_death.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/tutorial.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr int kPanelBuffTurns = 20;
constexpr int kLandingTries = 1001;
constexpr float kThrowSpeed = 0.5f;

struct ItemOdds {
  ItemId item;
  ItemClass item_class;
  int weight;
};

constexpr ItemOdds kItemOdds[] = {
    {ItemId::Heal15, ItemClass::Heal, 100},      {ItemId::Heal30, ItemClass::Heal, 50},
    {ItemId::HealFull, ItemClass::Heal, 20},     {ItemId::Throw, ItemClass::Attack, 50},
    {ItemId::SleepThrow, ItemClass::Attack, 50}, {ItemId::PoisonThrow, ItemClass::Attack, 50},
};

// Subtracts the weights from a roll until it reaches 0 or less; rows of another class weigh
// nothing. The roll starts at 1, so a leading weightless row is never picked. For Heal the total
// is 170: a roll of 120 falls to 20 at Heal15 and to -30 at Heal30, which is drawn.
ItemId DrawItem(Random& random, ItemClass wanted) {
  const auto weight = [wanted](const ItemOdds& odds) {
    return wanted == ItemClass::Any || wanted == odds.item_class ? odds.weight : 0;
  };
  int total = 0;
  for (const ItemOdds& odds : kItemOdds) total += weight(odds);
  int left = random.Int(1, total + 1);
  return std::ranges::find_if(kItemOdds, [&](const ItemOdds& odds) { return (left -= weight(odds)) <= 0; })->item;
}

/// An amount that grows with the quest's level, spread.
std::int64_t Scaled(GameController& game, float base, float per_level) {
  // Level 1 leaves the base alone. A floor blow at level 11 is 10 * 3.6 + 20 = 56 before spread
  // and rounding.
  return RoundHalfEven(Spread(game.random()) * (static_cast<float>(game.rules.dangeon_lv - 1) * per_level + base));
}

bool Survive(GameController& game, std::int64_t damage) {
  game.services.sound.PlayEffectSE("damaged");
  const bool alive = SetHp(game, -damage);
  if (!alive) PlayerDeath(game);
  return alive;
}

void SealExits(GameController& game) {
  FloorController& floor = game.floor();
  for (Masu* exit : floor.ExitsOf(floor.room_id)) {
    SpecialObject* mark = exit->obj_contain_type(SpecialObjectType::SealTrigger);
    if (!mark) continue;
    Removed(game, *mark);
    EffectOn(game, Effect::Appear, exit->position(kEffectHeight));
    CreateSpObj(game, Prefab::SealGate, *exit);
    MessageLog(game, "通路がふさがれた！");
    floor.first_pos = floor.pos();
  }
}

void EnterRoom(GameController& game) {
  FloorController& floor = game.floor();
  if (floor.in_route) return TeachCamera(game);
  // A room already listed stops here, so the blessing, the gates and the lesson do not repeat when
  // the player walks about in it or comes back.
  if (std::ranges::count(floor.reach_room, floor.room_id) > 0) return;
  BlessRoomEntry(game);
  floor.reach_room.push_back(floor.room_id);
  SealExits(game);
  TeachRoom(game);
}

bool SurviveQuestionPanel(GameController& game, Masu& masu) {
  MessageLog(game, "はてなパネルの効果発動！");
  if (OneIn(game.random(), 5)) {
    HalfExplosionOn(game, masu);
    MessageLog(game, "はてなパネルは爆発してしまった!");
    ChangeMasu(game, masu, MasuStatus::PlainFloor);
    return SurviveFloorBlow(game);
  }
  // The draw runs from 0 to the number of small buffs: 0 heals, and 1 gives the entry at index 0.
  if (const int gift = game.random().Int(0, std::ssize(kSmallBuffs) + 1); gift > 0) {
    GetStatus(game, kSmallBuffs[gift - 1], kPanelBuffTurns, 0);
  } else {
    Heal(game, Scaled(game, 5.0f, 0.9f), /*lv_bonus=*/false);
  }
  return true;
}

bool SurviveSquare(GameController& game, Masu& masu) {
  // Spares the player swamp and lava only; the blast of a question panel still hurts.
  const bool guarded = game.player.Has(StatusId::FloorGuard);
  switch (masu.masu_status) {
    case MasuStatus::PoisonSwamp: return guarded || Survive(game, 1);
    case MasuStatus::LavaFloor: return guarded || Survive(game, 2);
    case MasuStatus::QuestionPanel: return SurviveQuestionPanel(game, masu);
    case MasuStatus::RecoveryPanel:
      MessageLog(game, "回復パネルの効果発動！");
      Heal(game, Scaled(game, 10.0f, 1.8f), /*lv_bonus=*/false);
      ChangeMasu(game, masu, MasuStatus::PlainFloor);
      return true;
    default: return true;
  }
}

// The object on the floor has only a class; the item itself is drawn here. With a full bag the
// object stays where it is.
void PickUp(GameController& game, SpecialObject& item) {
  ResetOrder(game);
  if (GetBelongings(game, DrawItem(game.random(), item.item_class), 1)) {
    game.services.sound.PlaySE(Se::Pickup);
    Removed(game, item);
  } else {
    MessageLog(game, "アイテムがいっぱいだ！");
  }
  TeachItems(game);
}

/// False when it finds no square to land on.
bool BlowAway(GameController& game) {
  FloorController& floor = game.floor();
  game.services.sound.PlaySE(Se::Blow);
  // The tries are bounded because a floor may have no free square. Then the player stays put and
  // Reset goes on to MoveEnd.
  for (int tries = 0; tries < kLandingTries; ++tries) {
    Masu& landing = *floor.At({game.random().Int(0, floor.width), game.random().Int(0, floor.height)});
    if (floor.maparr[landing.index] < 1 || floor.ExistPlayer(landing) || landing.blocked()) continue;
    game.move.jumping = true;
    MovedPosition(game, landing, Distance(floor.pos(), landing.pos), kThrowSpeed, /*anim=*/false);
    return true;
  }
  return false;
}

// Runs a moment after the move, so it checks again that no new move or death has begun, and
// replaces only the walk animation.
void WaitAnim(const GameController& game) {
  if (game.data.eturn && !game.turn.deathing && !game.move.moving && game.floor().pi->GetAnim() == "walk") {
    game.floor().pi->PlayAnim("wait");
  }
}

void MoveEnd(GameController& game) {
  MoveState& move = game.move;
  move.moving = false;
  move.masu_count = 0;
  move.moved.Release();
  MovingMeshMap(game, *game.floor().now_masu);
  game.After(0.05f, [&game] { WaitAnim(game); });
  if (move.warp) EnemyTurnStart(game);
}

}  // namespace

void Reset(GameController& game) {
  if (game.move.animation_move) return MoveEnd(game);
  Masu& masu = *game.floor().now_masu;
  FloorShadow(game);
  RoomLight(game);
  EnterRoom(game);
  if (!SurviveSquare(game, masu)) return;

  // Looked up after SurviveSquare, which may have turned the square plain. An item goes first: on
  // its square neither a blow-away nor stairs act on this arrival.
  if (SpecialObject* item = masu.obj_contain_type(SpecialObjectType::Item)) {
    PickUp(game, *item);
  } else if (masu.masu_status == MasuStatus::BlowAway) {
    // The throw is a new move that ends in its own Reset, so this call must not close it.
    if (BlowAway(game)) return;
  } else if (masu.masu_status == MasuStatus::Stairs) {
    AutoModeCancel(game);
    if (StairsWork(game)) return FloorUp(game);
    MessageLog(game, "<color=#ff0000>全ての敵を倒さないと先に進めない！</color>");
  }
  MoveEnd(game);
}

bool StairsWork(const GameController& game) {
  return !game.rules.Has(GimmickId::ClearToProceed) || game.floor().enemies.empty();
}

bool SurviveFloorBlow(GameController& game) {
  const std::int64_t damage = Scaled(game, 20.0f, 3.6f);
  game.floor().pi->PlayAnim("damage");
  MessageLog(game, Red(damage) + "のダメージを受けた。");
  return Survive(game, damage);
}

}  // namespace cd::dungeon

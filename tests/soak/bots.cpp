/*
 * Chooses parties and moves for two kinds of bot. The wild one draws its act at random, without
 * asking whether it makes sense. The earnest one goes through a fixed order of concerns: step out
 * of danger, play a useful card, drink, find a way that auto mode would not, and otherwise leave
 * the turn to auto mode. Both act on the live game through the calls that play itself uses, and
 * each call here makes at most one decision before control goes back to the caller.
 */
#include "tests/soak/bots.h"

#include <map>
#include <set>

#include "data/directions.h"
#include "data/lists.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/concepts/concept_rule.h"
#include "dungeon/combat/items.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/player_step.h"
#include "dungeon/play/tap_input.h"

namespace cd::test {
namespace {

using namespace dungeon;

constexpr std::array kCommonCards{4, 35, 46, 34, 14};
constexpr std::array kRareCards{44, 76, 67, 24, 71};
constexpr int kAlertDistance = 5;
constexpr std::array kPotions{ItemId::Heal15, ItemId::Heal30, ItemId::HealFull};

// Doubling avoids the rounding of a halved maximum: with a maximum of 15, 7 HP is low and 8 is
// not.
bool IsLow(const PlayerState& player) { return player.player_hp * 2 < player.player_hp_max; }

// Counts only monsters that are charging an attack whose target squares include this one; a
// monster that merely stands close is no threat here.
bool IsThreatened(const FloorController& floor, const Masu& masu) {
  return std::ranges::any_of(
      floor.enemies, [&](const Enemy* enemy) { return enemy->charge_turn > 0 && Holds(enemy->target_masu, &masu); });
}

// Takes the first free neighbour that is not itself under threat, in the order of the directions,
// and returns false if the player need not or cannot move, so that the turn is still to be used.
bool Dodge(GameController& game) {
  const FloorController& floor = game.floor();
  if (!IsThreatened(floor, *floor.now_masu)) return false;
  for (const DirectionCode direction : round_range()) {
    const Masu* masu = floor.now_masu->GetMasu(direction);
    if (!masu || masu->blocked() || RouteCheck(floor, *masu, direction) || IsThreatened(floor, *masu)) continue;
    return WalkTo(game, masu->pos);
  }
  return false;
}

// Tells whether the card took the turn, which shows in the input being closed afterwards. If it is
// still open, the caller may try the next slot.
bool Play(GameController& game, int slot) {
  if (game.player.concepts[slot].mp == 0) return false;
  Concept(game, slot);
  return !game.turn.input_ok;
}

// Turns the player until the card's range covers a monster without a shield. The new direction
// stays when it succeeds, because the card is played that way; on failure the old one is put back.
bool Aim(GameController& game, const ConceptSlot& card) {
  FloorController& floor = game.floor();
  const DirectionCode facing = floor.now_direction;
  for (const DirectionCode direction : round_range()) {
    floor.now_direction = direction;
    if (!floor.front() || RouteCheck(floor, *floor.front())) continue;
    const auto worth_it = [](const Masu* masu) { return masu->enemy && !masu->enemy->shielded(); };
    if (std::ranges::any_of(SquaresIn(floor, concept_range(card.id), card.lv), worth_it)) return true;
  }
  floor.now_direction = facing;
  return false;
}

bool Hurts(const Masu& masu) {
  return Holds(std::array{MasuStatus::Spikes, MasuStatus::LavaFloor, MasuStatus::PoisonSwamp}, masu.masu_status);
}

bool MustHunt(const GameController& game) {
  return game.rules.Has(GimmickId::ClearToProceed) && !game.floor().enemies.empty();
}

/// Auto mode neither walks round what hurts nor hunts down the monsters that keep the stairs shut.
bool NeedsAGuide(const GameController& game) {
  return MustHunt(game) || std::ranges::any_of(game.floor().masus, Hurts);
}

/// The first square of the least painful way to one that is `wanted`, or null.
const Masu* FirstStep(const FloorController& floor, const std::function<bool(const Masu&)>& wanted) {
  // A way through one such square and two plain ones costs 17, so a painless way of up to 16 steps
  // is preferred to it.
  constexpr int kPain = 15;
  // A queue ordered by cost so far. Each entry holds a square and the first step of the way that
  // led to it, so no path has to be traced back at the end.
  std::multimap<int, std::pair<const Masu*, const Masu*>> open{{0, {floor.now_masu, nullptr}}};
  std::set<const Masu*> seen;
  while (!open.empty()) {
    const auto entry = open.extract(open.begin());
    const auto [masu, first] = entry.mapped();
    // A square may be queued from several neighbours. The cheapest entry comes out first, so later
    // ones can be dropped.
    if (!seen.insert(masu).second) continue;
    // Only the player's own square has no first step, so it is never the answer, even if it is
    // wanted.
    if (first && wanted(*masu)) return first;
    for (const DirectionCode direction : round_range()) {
      const Masu* next = masu->GetMasu(direction);
      if (!next || next->solid() || next->gated() || (IsDiagonal(direction) && (masu->corridor() || next->corridor())))
        continue;
      open.emplace(entry.key() + (Hurts(*next) ? kPain : 1), std::pair(next, first ? first : next));
    }
  }
  return nullptr;
}

// While hunting, any monster is a goal and the stairs are not. Otherwise the goal is the stairs,
// or a monster within two squares. False means that no step was made and the turn is still open.
bool Guide(GameController& game) {
  const FloorController& floor = game.floor();
  const bool hunting = MustHunt(game);
  const Masu* step = FirstStep(floor, [&](const Masu& masu) {
    if (masu.enemy) return hunting || Distance(masu.pos, floor.pos()) <= 2;
    return !hunting && masu.masu_status == MasuStatus::Stairs;
  });
  return step && SearchMoveMasu(game, *step);
}

}  // namespace

PartySetup WildParty(Random& random, int quest_level) {
  PartySetup party{.chara = random.Int(1, kCharaCount + 1), .lv = random.Int(quest_level, rules::kMaxLevel + 1)};
  for (int slots = random.Int(3, rules::kPartySlots + 1); slots > 0; --slots)
    party.concepts.push_back({random.Int(1, kConceptCount + 1), random.Int(1, rules::kTopConceptLevel + 1)});
  return party;
}

void ActWildly(QuestDriver& quest, Random& random) {
  GameController& game = quest.game();
  const auto near = [&](int reach) {
    return game.floor().pos() + Point{random.Int(-reach, reach + 1), random.Int(-reach, reach + 1)};
  };
  // While the tutorial holds the squares, only touches can tell it what to do: now and then the one that it points at.
  if (game.touch.locked()) {
    quest.TapSquare(random.Int(0, 3) == 0 ? game.touch.tutorial_next : near(2));
    if (quest.CanTap("攻撃")) quest.Tap("攻撃");
    return;
  }
  // Out of 100 rolls, about 25 go to auto mode, 2 to speed, 13 and 10 to near and farther taps, 10
  // to items, 5 to turning, 5 to swinging and the remaining 30 to cards.
  const int roll = random.Int(0, 100);
  if (roll < 25) return AutoMode(game);
  if (roll < 27) return SpeedUp(game);
  if (roll < 40) return quest.TapSquare(near(1));
  if (roll < 50) return quest.TapSquare(near(3));
  if (roll < 60) return UseItem(game, random.Int(0, kMaxBelongings));
  if (roll < 65) return FacePlayer(game, static_cast<DirectionCode>(random.Int(0, 8)));
  if (roll < 70) return SwingInPlace(game);
  Concept(game, random.Int(0, rules::kPartySlots));
}

PartySetup EarnestParty(Random& random, int quest_level) {
  // The division drops the remainder: quest level 30 gives 1 + 2 = 3, unless the top level is
  // lower.
  const int lv = std::min(1 + quest_level / 12, rules::kTopConceptLevel);
  // The residents come with five-star cards, which take a while to find.
  const int chara = quest_level < 10 ? kGuestCharaId : random.Int(1, kCharaCount + 1);
  PartySetup party{.chara = chara, .lv = quest_level};
  for (const int id : quest_level < 40 ? kCommonCards : kRareCards) party.concepts.push_back({id, lv});
  return party;
}

bool NeedsCare(const GameController& game) {
  const FloorController& floor = game.floor();
  return IsLow(game.player) || NeedsAGuide(game) || std::ranges::any_of(floor.enemies, [&](const Enemy* enemy) {
           return enemy->visible && Distance(enemy->pos(), floor.pos()) <= kAlertDistance;
         });
}

void ActInEarnest(GameController& game) {
  if (Dodge(game)) return;
  // Attacks are kept for bosses, and for when it is going badly.
  const bool hard = IsLow(game.player) || std::ranges::any_of(game.floor().enemies, &Enemy::Boss);
  for (int slot = 0; slot < rules::kPartySlots; ++slot) {
    const ConceptSlot& card = game.player.concepts[slot];
    // Cards without a rule are passed over, and so are kinds other than healing and attack, which
    // never count as useful below.
    if (!FindConceptRule(card.id)) continue;
    const ConceptKind kind = concept_type(card.id);
    // Aim comes last because it turns the player: the tests before it make sure that this happens
    // only for an attack that is wanted and has points left.
    const bool useful = kind == ConceptKind::Heal
                            ? IsLow(game.player)
                            : kind == ConceptKind::Attack && hard && card.mp > 0 && Aim(game, card);
    if (useful && Play(game, slot)) return;
  }
  // Finds the first potion in the order of the bag, not the weakest or strongest. Its position is
  // the slot that UseItem expects.
  const auto potion = std::ranges::find_first_of(game.player.belongings, kPotions);
  if (IsLow(game.player) && potion != game.player.belongings.end())
    return UseItem(game, static_cast<int>(potion - game.player.belongings.begin()));
  if (!NeedsAGuide(game) || !Guide(game)) AutoMode(game);
}

}  // namespace cd::test

#include "tests/soak/bots.h"

#include "data/directions.h"
#include "data/lists.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/concepts/concept_rule.h"
#include "dungeon/combat/items.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/player_step.h"

namespace cd::test {
namespace {

using namespace dungeon;

constexpr int kAlertDistance = 5;

bool IsLow(const PlayerState& player) { return player.player_hp * 2 < player.player_hp_max; }

bool IsThreatened(const FloorController& floor, const Masu& masu) {
  return std::ranges::any_of(
      floor.enemies, [&](const Enemy* enemy) { return enemy->charge_turn > 0 && Holds(enemy->target_masu, &masu); });
}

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

bool Play(GameController& game, int slot) {
  if (game.player.concepts[slot].mp == 0) return false;
  Concept(game, slot);
  return !game.turn.input_ok;
}

bool Aim(GameController& game, const ConceptSlot& card) {
  FloorController& floor = game.floor();
  const DirectionCode facing = floor.now_direction;
  for (const DirectionCode direction : round_range()) {
    floor.now_direction = direction;
    if (!floor.front() || RouteCheck(floor, *floor.front())) continue;
    const auto worth_it = [](const Masu* masu) { return masu->enemy && !masu->enemy->shielded(); };
    if (std::ranges::any_of(SquaresIn(floor, FindConceptRule(card.id)->range, card.lv), worth_it)) return true;
  }
  floor.now_direction = facing;
  return false;
}

}  // namespace

PartySetup WildParty(Random& random, int quest_level) {
  PartySetup party{.chara = random.Int(1, kCharaCount + 1), .lv = random.Int(quest_level, kMaxCharaLevel + 1)};
  for (int slots = random.Int(3, kSlotCount + 1); slots > 0; --slots)
    party.concepts.push_back({random.Int(1, kConceptCount + 1), random.Int(1, kMaxConceptLevel + 1)});
  return party;
}

void ActWildly(QuestDriver& quest, Random& random) {
  GameController& game = quest.game();
  const auto near = [&](int reach) {
    return game.floor().pos() + Point{random.Int(-reach, reach + 1), random.Int(-reach, reach + 1)};
  };
  const int roll = random.Int(0, 100);
  if (roll < 25) return AutoMode(game);
  if (roll < 27) return SpeedUp(game);
  if (roll < 40) return quest.TapSquare(near(1));
  if (roll < 50) return quest.TapSquare(near(3));
  if (roll < 60) return UseItem(game, random.Int(0, kMaxBelongings));
  if (roll < 70) return FacePlayer(game, static_cast<DirectionCode>(random.Int(0, 8)));
  Concept(game, random.Int(0, kSlotCount));
}

PartySetup EarnestParty(Random& random, int quest_level) {
  const int lv = std::min(1 + quest_level / 12, kMaxConceptLevel);
  // The residents come with five-star cards, which take a while to find.
  const int chara = quest_level < 10 ? kGuestCharaId : random.Int(1, kCharaCount + 1);
  return {.chara = chara, .lv = quest_level, .concepts = {{4, lv}, {35, lv}, {46, lv}, {34, lv}, {14, lv}}};
}

bool NeedsCare(const GameController& game) {
  const FloorController& floor = game.floor();
  return IsLow(game.player) || std::ranges::any_of(floor.enemies, [&](const Enemy* enemy) {
           return enemy->visible && Distance(enemy->pos(), floor.pos()) <= kAlertDistance;
         });
}

void ActInEarnest(GameController& game) {
  if (Dodge(game)) return;
  // Attacks are kept for bosses, and for when it is going badly.
  const bool hard = IsLow(game.player) || std::ranges::any_of(game.floor().enemies, &Enemy::Boss);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const ConceptSlot& card = game.player.concepts[slot];
    if (!FindConceptRule(card.id)) continue;
    const ConceptKind kind = concept_type(card.id);
    const bool useful = kind == ConceptKind::Heal
                            ? IsLow(game.player)
                            : kind == ConceptKind::Attack && hard && card.mp > 0 && Aim(game, card);
    if (useful && Play(game, slot)) return;
  }
  AutoMode(game);
}

}  // namespace cd::test

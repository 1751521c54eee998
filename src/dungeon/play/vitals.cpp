/*
 * Changes the player's state and redraws what shows it. All HP changes here go through SetHp,
 * which applies the limits, pops the number and reports whether any HP is left, but leaves
 * starting the death to its caller. Healing, regeneration, poison and the end of a maximum HP buff
 * build on it, and GetSoul does the same for souls. A delta of 0 reapplies the limits and redraws,
 * which SetPoint relies on.
 */
#include "dungeon/play/vitals.h"

#include "data/texts.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/damage_pop.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_death.h"
#include "dungeon/play/player_image.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr int kSoulDrainConcept = 87;

// Shares of the maximum HP, not of the current HP, restored by each TurnEndStatus.
constexpr std::pair<StatusId, float> kRegeneration[] = {
    {StatusId::Regen, 0.02f}, {StatusId::RegenLarge, 0.04f}, {StatusId::RegenSmall, 0.01f}};

// Reads the floor without asking whether there is one, as SetHp does, so Heal and GetStatus may be
// called only while a floor exists.
void Sparkle(GameController& game, Effect effect, std::string_view sound) {
  EffectOn(game, effect, game.floor().key->position() - Vec3(0.0f, 2.0f, 0.0f));
  game.services.sound.PlayEffectSE(sound);
}

}  // namespace

bool InDanger(const PlayerState& player) {
  // Exactly a fifth counts: 20 of 100 is in danger, 21 is not.
  return static_cast<float>(player.player_hp) <= 0.2f * static_cast<float>(player.player_hp_max);
}

bool SetHp(GameController& game, std::int64_t delta) {
  PlayerState& player = game.player;
  const std::int64_t before = player.player_hp;
  player.player_hp = std::min(player.player_hp + delta, player.player_hp_max);
  // In the tutorial quest HP stops at 1, so there the result is true whatever the damage.
  if (player.player_hp <= 0) player.player_hp = game.in_tutorial_quest() ? 1 : 0;
  if (game.current_floor && game.floor().pi) {
    const PlayerImage& image = *game.floor().pi;
    // A wound pops the whole damage, even beyond the HP that was left: 20 damage at 5 HP shows 20.
    // A heal pops what was gained: 20 more at 95 of 100 shows 5.
    if (delta < 0) {
      PopNumber(game, image, -delta, PopKind::Wound);
    } else {
      PopNumber(game, image, player.player_hp - before, PopKind::Heal);
    }
  }
  game.display->ShowHp(player.player_hp, player.player_hp_max, InDanger(player));
  if (player.player_hp > 0 && game.current_floor && SkillCheck(game, Chara::Tilda, 1)) {
    // Half itself is not calm: 51 of 100 gives the front face, 50 the back face.
    const bool calm = player.player_hp > player.player_hp_max / 2;
    game.floor().pi->ChangeFace(calm ? BlendShapeAnim::kFrontFace : BlendShapeAnim::kBackFace);
  }
  return player.player_hp > 0;
}

void Heal(GameController& game, std::int64_t amount, bool lv_bonus) {
  const bool full = amount == kFullHeal;
  // kFullHeal is a marker compared by value, so it must reach this point unscaled; the cap in
  // SetHp then cuts it to what fits.
  if (lv_bonus && !full) {
    // The factor is exactly 1 at level 1 and grows by 0.168 a level: at level 10 it is 2.512, so
    // 100 becomes about 251 before the random spread.
    amount = Times(Times(amount, static_cast<float>(game.player.player_lv) * 0.168f + 0.832f), Spread(game.random()));
  }
  // The line tells what was restored, so a heal at full HP has none.
  const PlayerState& player = game.player;
  // Has to be worked out before SetHp changes the HP. At 95 of 100 an amount of 20 restores 5.
  const std::int64_t restored = std::max<std::int64_t>(std::min(amount, player.player_hp_max - player.player_hp), 0);
  // A full heal logs its line even when no HP was missing.
  if (full) {
    MessageLog(game, "HPを<color=#00ff00>全回復</color>した！");
  } else if (restored > 0) {
    MessageLog(game, "HPを" + Green(restored) + "回復した！");
  }
  Sparkle(game, Effect::Heal, "heal");
  SetHp(game, amount);
}

std::int64_t BaseMaxHp(const GameController& game) {
  const PlayerState& player = game.player;
  const auto at_level = [&player](bool skill_on) { return chara_hp(player.party_chara, player.player_lv, skill_on); };
  // A visiting resident brings none of the HP of its skills; nor does an event's resident once its quest is resumed,
  // which counts it as a visitor, as it is not the party's leader.
  if (game.data.use_friend_chara) return at_level(/*skill_on=*/false);
  // An event's resident plays at the event's level, whether the player has one or not.
  if (game.in_event_quest()) return at_level(/*skill_on=*/true);
  // The account's own record wins; the value computed from the level serves only when the player
  // does not have the character.
  const CharacterRef owned = game.data.FindCharacter(player.party_chara);
  return owned ? owned->hp : at_level(/*skill_on=*/true);
}

void GetSoul(GameController& game, std::int64_t delta) {
  const std::int64_t cap = SoulCap(game.rules.gimmickarr);
  // `delta` may be negative: 10 souls less 20 leaves 0. The display is also told whether the cap
  // has been reached.
  game.player.soul = std::clamp<std::int64_t>(game.player.soul + delta, 0, cap);
  game.display->ShowSouls(game.player.soul, game.player.soul == cap);
}

void SetPoint(GameController& game) {
  SetHp(game, 0);
  GetSoul(game, 0);
  game.display->ShowChests(static_cast<int>(game.player.treasure.size()));
}

bool SkillCheck(const GameController& game, Chara chara, int lv) {
  // A visitor counts as level 1 whatever `player_lv` says, so tests for a higher skill fail for
  // it. The player's own character at level 5 passes for 1 to 5.
  return game.player.party_chara == std::to_underlying(chara) &&
         lv <= (game.data.use_friend_chara ? 1 : game.player.player_lv);
}

void GetStatus(GameController& game, StatusId type, int turn, int count) {
  Sparkle(game, Effect::Buff, "buf");
  MessageLog(game, std::string(status_explain_log(type)));
  std::vector<Buff>& buffs = game.player.status;
  const auto held = std::ranges::find(buffs, type, &Buff::id);
  if (held == buffs.end()) {
    buffs.push_back({type, turn, count});
  } else if (type != StatusId::TripleAction) {
    *held = {type, turn, count};
  }
  SetStatus(game);
}

void CountStatus(GameController& game, StatusId type) {
  const auto held = std::ranges::find(game.player.status, type, &Buff::id);
  // A count of 0 marks a buff that is not limited by uses, so it must not be counted down.
  if (held == game.player.status.end() || held->status_count == 0) return;
  // EndStatus erases the entry, so `held` may not be used after this line.
  if (--held->status_count == 0) EndStatus(game, type);
  SetStatus(game);
}

void EndStatus(GameController& game, StatusId type) {
  const bool held = std::erase_if(game.player.status, [type](const Buff& buff) { return buff.id == type; }) > 0;
  if (held && (type == StatusId::MaxHp20 || type == StatusId::MaxHp50 || type == StatusId::MaxHp100)) {
    // The maximum is worked out afresh, and the SetHp of 0 then trims the HP to it: 140 of 150
    // with a base of 100 becomes 100.
    game.player.player_hp_max = BaseMaxHp(game);
    SetHp(game, 0);
  }
}

bool TurnEndStatus(GameController& game) {
  PlayerState& player = game.player;
  // Regeneration comes before poison, so a player on the last HP is healed before the poison
  // bites.
  for (const auto& [buff, share] : kRegeneration) {
    if (player.Has(buff)) SetHp(game, Times(player.player_hp_max, share));
  }
  if (player.Has(BadStatusId::Poison)) {
    game.services.sound.PlayEffectSE("poison");
    // Integer division: a maximum of 240 loses 4, and one below 50 loses nothing.
    if (!SetHp(game, -(player.player_hp_max / 50))) PlayerDeath(game);
    if (OneIn(game.random(), 10)) BadStatusRemove(game, BadStatusId::Poison);
  }
  if (player.Has(BadStatusId::Paralysis) && OneIn(game.random(), 5)) BadStatusRemove(game, BadStatusId::Paralysis);
  // Each slot holding the concept costs one soul, so two slots cost 2; GetSoul stops at 0.
  if (const auto drains = std::ranges::count(player.concepts, kSoulDrainConcept, &ConceptSlot::id))
    GetSoul(game, -drains);
  // Answers from the turn's state and not from the poison's result, so it reflects whatever
  // PlayerDeath has left there.
  return game.turn.deathing;
}

void BadStatusRemove(GameController& game, BadStatusId type) {
  PlayerState& player = game.player;
  const auto held = std::ranges::find(player.bad_status, type);
  if (held == player.bad_status.end()) return;
  // The marks run parallel to `bad_status`, so the same index must leave both lists or later marks
  // would belong to the wrong status. The list of marks may be shorter, hence the test. The status
  // is erased last because the index is taken from `held`.
  if (const auto index = held - player.bad_status.begin(); index < std::ssize(player.bad_effects)) {
    Destroy(player.bad_effects[index]);
    player.bad_effects.erase(player.bad_effects.begin() + index);
  }
  player.bad_status.erase(held);
  SetStatus(game);
}

void ConceptMp(GameController& game, int slot, int delta) {
  // `at` throws for a slot outside the array, so a bad slot never reaches the display.
  ConceptSlot& card = game.player.concepts.at(slot);
  card.mp = std::clamp(card.mp + delta, 0, card.mp_max);
  game.display->ShowUses(slot, card);
}

bool GetBelongings(GameController& game, ItemId item, int count) {
  std::vector<ItemId>& bag = game.player.belongings;
  // With 4 of the 5 places filled, a count of 3 adds 1 and still returns true; the log names the
  // number taken, not the number offered.
  const int taken = std::min(count, kMaxBelongings - static_cast<int>(bag.size()));
  if (taken <= 0) return false;
  bag.insert(bag.end(), taken, item);
  SetBelongings(game);
  // Item ids start at 1 and the rows at 0, so item 3 is read from row 2.
  const std::string name = Cyan(game.data.item_data.at(std::to_underlying(item) - 1)[ItemColumn::Name]);
  MessageLog(game, taken == 1 ? name + "を手に入れた！" : fmt::format("{}を{}つ手に入れた！", name, taken));
  return true;
}

void SetBelongings(GameController& game) { game.display->ShowItems(game.player.belongings); }

}  // namespace cd::dungeon

// The concepts that change what lies on the floor: items, chests, mines, decoys and allies.
#include <algorithm>

#include "data/directions.h"
#include "data/lists.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/concepts/summoning.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

using enum Prefab;

// A square takes an item if it is free, holds no other item and is not the stairs. Callers rely on
// this to avoid stacking two items on one square.
bool CannotTakeItem(const Masu* masu) {
  return masu->blocked() || masu->obj_contain_type(SpecialObjectType::Item) || masu->masu_status == MasuStatus::Stairs;
}

void DropItem(GameController& game, Prefab prefab, Masu& masu) {
  EffectOn(game, Effect::Appear, masu.position(kHigh));
  CreateSpObj(game, prefab, masu);
}

/// What arrives is a new random item, not the one that left.
void CallItems(Cast& c) {
  // A copy, so that filtering, shuffling and the removals below do not disturb the floor's own
  // list while it is in use.
  std::vector<SpecialObject*> far_items = c.floor.sp_objs;
  std::erase_if(far_items, [&](const SpecialObject* object) {
    return object->type != SpecialObjectType::Item || object->room_id == c.floor.room_id;
  });
  std::vector<Masu*> squares = CheckEntireAttack(c.floor);
  std::erase_if(squares, [](const Masu* masu) { return masu->corridor() || CannotTakeItem(masu); });
  // The smallest of the three limits decides: at level 4, with 5 items elsewhere and 2 free
  // squares, min(3, 5, 2) gives 2. This also keeps both indexes in the loop within bounds.
  const std::size_t count = std::min({c.By<std::size_t>(2, 2, 2, 3), far_items.size(), squares.size()});
  if (count == 0) return MessageLog(c.game, "アイテムを呼び寄せられなかった！");

  // Both lists are shuffled, so taking the first entries of each gives a random choice without
  // repeats.
  far_items = random_sort_list(c.game.random(), std::move(far_items));
  squares = random_sort_list(c.game.random(), std::move(squares));
  for (std::size_t i = 0; i < count; ++i) {
    Removed(c.game, *far_items[i]);
    DropItem(c.game, RandomItem, *squares[i]);
  }
  MessageLog(c.game, fmt::format("アイテムを{}つ呼び寄せた！", count));
}

void Alchemy(Cast& c) {
  // A false result means that nothing was added, which is reported as full belongings.
  if (!GetBelongings(c.game, ItemId::Throw, 1)) MessageLog(c.game, "アイテムがいっぱいだ！");
}

void ChangeChest(Cast& c) {
  Masu* front = c.floor.front();
  SpecialObject* chest = front ? front->obj_contain_type(SpecialObjectType::Chest) : nullptr;
  // With no square in front, or no chest on it, the concept ends without a message, an item or the
  // heal.
  if (!chest) return;
  MessageLog(c.game, Cyan("宝箱がアイテムに変化した！"));
  // The chest goes before the item comes, so that the two do not share the square.
  Removed(c.game, *chest);
  DropItem(c.game, RandomItem, *front);
  c.Heal(30);
}

void Repair(Cast& c) {
  MessageLog(c.game, "部屋内のオブジェの耐久度が回復した！");
  for (SpecialObject* object : c.floor.sp_objs) {
    if (object->room_id != c.floor.room_id || !object->breakable()) continue;
    EffectOn(c.game, Effect::Heal, object->position() - Vec3(0, 2, 0));
    // Repair is negative damage. The effect above is shown for each breakable object in the room,
    // whether or not it was damaged.
    Damaged(c.game, *object, -kFullHeal);
  }
}

Routine ItemRain(Cast& c, Prefab prefab, int fewest, int most) {
  int count = 0;
  // The upper bound is excluded, hence the added 1: for 1 to 2 items the call is Int(1, 3), which
  // gives 1 or 2.
  for (int drops = c.game.random().Int(fewest, most + 1); drops > 0; --drops) {
    // Looked up anew for each drop, because the last item has filled a square and the floor can
    // change during the wait. When no square is left the loop stops early, and the message gives
    // the number that really fell.
    std::vector<Masu*> squares = CheckRoundAttack(c.floor, round_range());
    std::erase_if(squares, CannotTakeItem);
    if (squares.empty()) break;
    DropItem(c.game, prefab, *Pick(c.game.random(), squares));
    ++count;
    co_await Seconds(0.5f);
  }
  MessageLog(c.game, Cyan(fmt::format("{}個のアイテムが出現した！", count)));
}

void CallKnight(Cast& c) {
  // RefuseSecondAlly logs its own message, so nothing more is said here. Levels 3 and 4 call the
  // same knight.
  if (!RefuseSecondAlly(c.game)) SummonObj(c.game, c.By(Knight1, Knight2, Knight3, Knight3));
}

constexpr Prefab kMark = SupportPreview;

// For the two item rains the pairs are the fewest and the most drops: row 77 gives 1 to 2 at level
// 1 and 2 to 3 at level 4, while row 85 gives exactly 3 at level 4.
constexpr auto kRules = std::to_array<ConceptRule>({
    {13, kMark, [](Cast& c) { SummonObj(c.game, c.top_level() ? Mine2 : Mine1); }},
    {23, kMark, CallItems, Condition::RoomOnly},
    {30, kMark, Alchemy, Condition::None, {20, 17, 14, 10}},
    {33, kMark, ChangeChest},
    {52, kMark, [](Cast& c) { SummonObj(c.game, Scarecrow1); }},
    {53, kMark, Repair},
    {60, kMark, [](Cast& c) { SummonObj(c.game, c.By(BombDecoy1, BombDecoy2, BombDecoy2, BombDecoy3)); }},
    {61, kMark, [](Cast& c) { SummonObj(c.game, c.By(SleepDecoy1, SleepDecoy2, SleepDecoy2, SleepDecoy3)); }},
    {77, kMark, [](Cast& c) { return ItemRain(c, RandomItem, c.By(1, 2, 2, 2), c.By(2, 2, 2, 3)); }},
    {85, kMark, [](Cast& c) { return ItemRain(c, AttackItem, c.By(2, 2, 2, 3), 3); }},
    {95, kMark, [](Cast& c) { SummonObj(c.game, c.By(PoisonDecoy1, PoisonDecoy2, PoisonDecoy2, PoisonDecoy3)); }},
    {106, kMark, CallKnight},
});

}  // namespace

std::span<const ConceptRule> ObjectConcepts() { return kRules; }

}  // namespace cd::dungeon

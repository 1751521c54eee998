#include "dungeon/floors/object_templates.h"

#include <algorithm>
#include <array>

#include "dungeon/actors/enemy.h"

namespace cd::dungeon {
namespace {

using Type = SpecialObjectType;

/// A second number under which a snapshot may hold the larger scarecrow.
constexpr int kSpareScarecrowVariant = 12;

// A type and a variant together name one row: that is all that a snapshot keeps of it.
constexpr auto prefabs = std::to_array<ObjectTemplate>({
    {.prefab = Prefab::HealItem, .type = Type::Item, .sp_id = 1, .item_class = ItemClass::Heal},
    {.prefab = Prefab::AttackItem, .type = Type::Item, .sp_id = 2, .item_class = ItemClass::Attack},
    {.prefab = Prefab::Presage, .type = Type::EnemyPresage, .attack = 0},
    {.prefab = Prefab::ExplosionTrap, .type = Type::ExplosionTrap, .attack = 10, .growth_rate_attack = 2.0f},
    {Prefab::SealGate, Type::SealGate},
    {Prefab::ClearGate, Type::ClearGate},
    {Prefab::SealMark, Type::SealTrigger},

    // Prefab, type, variant, HP and its growth, attack and its growth, reach, code.
    {Prefab::Block, Type::Block, 0, 12, 2.0f},
    {Prefab::Chest, Type::Chest, 0, 20, 4.0f},
    {Prefab::Flame, Type::Flame, 1, 10, 1.6f},
    {Prefab::Mine1, Type::Mine, 1, 0, 0.0f, 18, 3.0f},
    {Prefab::Mine2, Type::Mine, 2, 0, 0.0f, 26, 4.2f},
    {Prefab::Scarecrow1, Type::Decoy, 1, 30, 4.5f},
    {Prefab::Scarecrow2, Type::Decoy, 2, 45, 6.5f},
    {Prefab::BombDecoy1, Type::Decoy, 3, 12, 1.8f, 16, 2.6f, 1, EnemySpecial::Explode},
    {Prefab::BombDecoy2, Type::Decoy, 4, 14, 2.1f, 19, 3.1f, 1, EnemySpecial::Explode},
    {Prefab::BombDecoy3, Type::Decoy, 5, 16, 2.4f, 23, 3.7f, 1, EnemySpecial::Explode},
    {Prefab::SleepDecoy1, Type::Decoy, 6, 12, 1.8f, 6, 1.0f, 1, EnemySpecial::SleepBlast},
    {Prefab::SleepDecoy2, Type::Decoy, 7, 14, 2.1f, 8, 1.3f, 1, EnemySpecial::SleepBlast},
    {Prefab::SleepDecoy3, Type::Decoy, 8, 16, 2.4f, 10, 1.6f, 1, EnemySpecial::SleepBlast},
    {Prefab::PoisonDecoy1, Type::Decoy, 9, 18, 2.7f, 11, 1.8f, 1, EnemySpecial::PoisonBlast},
    {Prefab::PoisonDecoy2, Type::Decoy, 10, 21, 3.1f, 14, 2.2f, 1, EnemySpecial::PoisonBlast},
    {Prefab::PoisonDecoy3, Type::Decoy, 11, 24, 3.6f, 17, 2.7f, 1, EnemySpecial::PoisonBlast},
    {Prefab::Zombie, Type::Ally, 1, 30, 4.5f, 5, 0.9f},
    {Prefab::Knight1, Type::Ally, 2, 36, 5.4f, 6, 1.1f},
    {Prefab::Knight2, Type::Ally, 3, 44, 6.6f, 7, 1.3f},
    {Prefab::Knight3, Type::Ally, 4, 52, 7.8f, 8, 1.5f, 2, EnemySpecial::FullDamage},

    // The drops come last, so that a prefab finds its plain row first.
    {.prefab = Prefab::HealItem, .type = Type::Item, .sp_id = 3, .item_class = ItemClass::Heal, .drop_bundle = "apple"},
    {.prefab = Prefab::AttackItem,
     .type = Type::Item,
     .sp_id = 4,
     .item_class = ItemClass::Attack,
     .drop_bundle = "jackbox"},
    {.prefab = Prefab::Presage,
     .type = Type::EnemyPresage,
     .sp_id = 1,
     .attack = kRevivingKind,
     .drop_bundle = "frenzy"},
});

const ObjectTemplate* FindTemplate(const auto& matches) {
  const auto found = std::ranges::find_if(prefabs, matches);
  return found == prefabs.end() ? nullptr : &*found;
}

}  // namespace

const ObjectTemplate* TemplateOf(Prefab prefab) {
  return FindTemplate([&](const ObjectTemplate& row) { return row.prefab == prefab; });
}

const ObjectTemplate* DropTemplate(std::string_view bundle_name) {
  return FindTemplate(
      [&](const ObjectTemplate& row) { return !bundle_name.empty() && row.drop_bundle == bundle_name; });
}

const ObjectTemplate* SavedTemplate(SpecialObjectType type, int sp_id) {
  if (type == Type::Decoy && sp_id == kSpareScarecrowVariant) return TemplateOf(Prefab::Scarecrow2);
  const auto with_variant = [type](int variant) {
    return FindTemplate([&](const ObjectTemplate& row) { return row.type == type && row.sp_id == variant; });
  };
  // A row without a variant stands for its whole type; in a gate and a seal mark that field holds the room.
  const ObjectTemplate* exact = with_variant(sp_id);
  return exact ? exact : with_variant(0);
}

}  // namespace cd::dungeon

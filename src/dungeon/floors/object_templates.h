// What each special object is made with.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeon/actors/special_object.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

struct ObjectTemplate {
  Prefab prefab;
  SpecialObjectType type;
  int sp_id = 0;
  std::int64_t max_hp = 0;
  float growth_rate_hp = 0.0f;
  std::int64_t attack = 1;
  float growth_rate_attack = 1.0f;
  int attack_range = 1;
  EnemySpecial special = EnemySpecial::None;
  ItemClass item_class = ItemClass::Any;
  /// For a monster's drop: the bundle whose asset "<bundle>Pop" is shown instead of the prefab's model.
  std::string_view drop_bundle;
};

// Each of these gives null when there is no such template.

const ObjectTemplate* TemplateOf(Prefab prefab);
const ObjectTemplate* DropTemplate(std::string_view bundle_name);
/// What a saved object comes back as.
const ObjectTemplate* SavedTemplate(SpecialObjectType type, int sp_id);

}  // namespace cd::dungeon

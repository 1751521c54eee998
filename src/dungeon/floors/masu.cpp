/*
 * Answers what stands on a square by searching its objects in order of arrival, so the earliest
 * match is the one returned.
 */
#include "dungeon/floors/masu.h"

#include <algorithm>

#include "dungeon/actors/special_object.h"

namespace cd::dungeon {

SpecialObject* Masu::obj_contain_type(SpecialObjectType type) const {
  const auto found = std::ranges::find(obj, type, &SpecialObject::type);
  return found == obj.end() ? nullptr : *found;
}

SpecialObject* Masu::obj_contain_hp() const {
  const auto found = std::ranges::find_if(obj, &SpecialObject::breakable);
  return found == obj.end() ? nullptr : *found;
}

bool Masu::noentry() const { return std::ranges::any_of(obj, &SpecialObject::noentry); }

// Goes by type alone, whatever the gate's own noentry says.
bool Masu::gated() const {
  return obj_contain_type(SpecialObjectType::SealGate) || obj_contain_type(SpecialObjectType::ClearGate);
}

}  // namespace cd::dungeon

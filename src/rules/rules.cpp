#include "rules/rules.h"

namespace cd::rules {

int OfRarity(const ByRarity& numbers, int rarity) {
  return rarity >= 1 && rarity <= kTopRarity ? numbers[rarity - 1] : 0;
}

int CardCapacity(const Storage& storage, int extensions) { return storage.base + storage.per_extension * extensions; }

}  // namespace cd::rules

/*
 * Looks up numbers by rarity, words a least rarity and computes card capacity.
 */
#include "rules/rules.h"

namespace cd::rules {

// Rarities count from 1 and the array from 0, so rarity 5 reads index 4.
int OfRarity(const ByRarity& numbers, int rarity) {
  return rarity >= 1 && rarity <= kTopRarity ? numbers[rarity - 1] : 0;
}

std::string AtLeast(int rarity) {
  const std::string rarity_text = "★" + std::to_string(rarity);
  return rarity >= kTopRarity ? rarity_text : rarity_text + "以上";
}

int CardCapacity(const Storage& storage, int extensions) { return storage.base + storage.per_extension * extensions; }

}  // namespace cd::rules

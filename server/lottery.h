// All that the server leaves to chance.
#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "content/catalog/catalog.h"

namespace cd::server {

/// Whether the cards that bring a character can come up.
enum class Residents { Excluded, Included };

class Lottery {
 public:
  Lottery(const content::Catalog& catalog, std::uint64_t seed) : catalog_(catalog), generator_(seed) {}

  bool Percent(int chance);
  int Rarity(const content::ByRarity& odds);
  /// The `featured` concept is three times as likely as any other of its rarity.
  int Concept(int rarity, Residents residents, int featured = 0);
  const content::Present& Present(std::span<const content::PresentEntry> entries);

 private:
  std::size_t Weighted(std::span<const int> weights);

  const content::Catalog& catalog_;
  std::mt19937_64 generator_;
};

}  // namespace cd::server

// All that the server leaves to chance.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>

#include "content/catalog/catalog.h"

namespace cd::server {

/// Whether the cards that bring a character can come up.
enum class Residents { Excluded, Included };

/// A concept that comes up `weight` times as often as any other of its rarity; 0 for none.
struct Featured {
  int concept_id = 0;
  int weight = 1;
};

/// Where the lottery's numbers come from. A seed gives a fixed generator, so that tests and the catalog of what a seed
/// deals can name every card. Without one, every number is the system's secure generator's: what a generator of a
/// seed deals can be solved from the cards that it showed, and then foreseen, and steered by throwaway draws.
class DrawSource {
 public:
  using result_type = std::uint64_t;

  explicit DrawSource(std::optional<std::uint64_t> seed);

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()();

 private:
  std::optional<std::mt19937_64> seeded_;
};

class Lottery {
 public:
  /// See `DrawSource` for what the seed does.
  Lottery(const content::Catalog& catalog, std::optional<std::uint64_t> seed) : catalog_(catalog), source_(seed) {}

  bool Percent(int chance);
  int Rarity(const rules::ByRarity& odds);
  int Concept(int rarity, Residents residents, Featured featured = {});
  const content::Present& Present(std::span<const content::PresentEntry> entries);

 private:
  std::size_t Weighted(std::span<const int> weights);

  const content::Catalog& catalog_;
  DrawSource source_;
};

}  // namespace cd::server

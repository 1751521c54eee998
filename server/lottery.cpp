/*
 * Makes random choices, all from one source that is either a seeded generator or SecureWord.
 * Rarity, Concept and Present hand a list of weights to Weighted and turn the index it returns
 * into their result.
 */
#include "server/lottery.h"

#include <vector>

#include "server/secrets.h"

namespace cd::server {

DrawSource::DrawSource(std::optional<std::uint64_t> seed) {
  if (seed) seeded_.emplace(*seed);
}

DrawSource::result_type DrawSource::operator()() { return seeded_ ? (*seeded_)() : SecureWord(); }

bool Lottery::Percent(int chance) { return std::uniform_int_distribution(1, 100)(source_) <= chance; }

int Lottery::Rarity(const rules::ByRarity& odds) { return static_cast<int>(Weighted(odds)) + 1; }

int Lottery::Concept(int rarity, Residents residents, Featured featured) {
  std::vector<int> weights;
  for (const content::ConceptEntry& entry : catalog_.concepts) {
    const bool eligible = entry.rarity == rarity && (entry.character == 0 || residents == Residents::Included);
    // Ineligible entries keep a zero so that indexes still match the catalog. With three eligible
    // concepts, one featured at weight 4, that one has 4 chances in 6.
    weights.push_back(!eligible ? 0 : entry.id == featured.concept_id ? featured.weight : 1);
  }
  return catalog_.concepts[Weighted(weights)].id;
}

const content::Present& Lottery::Present(std::span<const content::PresentEntry> entries) {
  std::vector<int> weights;
  for (const content::PresentEntry& entry : entries) weights.push_back(entry.weight);
  return entries[Weighted(weights)].present;
}

std::size_t Lottery::Weighted(std::span<const int> weights) {
  return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(source_);
}

}  // namespace cd::server

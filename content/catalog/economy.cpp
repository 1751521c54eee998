/*
 * Turns the three economy sheets into odds, draws and presents, one row at a time. Draws and
 * presents keep the place of their row, so that a later check can point at it. The readers check
 * sums, known words and missing occasions; whether the odds or the concept that a row names exist
 * is left to CheckReferences, which runs once the other tables are loaded.
 */
#include "content/catalog/economy.h"

#include <numeric>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace cd::content {
namespace {

// The enumerators are cell positions, so their order must follow the columns of the sheets.
enum DrawColumn { kDrawId, kTitle, kGems, kStamina, kCards, kOdds, kFeatured, kStepUp, kLimit };
enum PresentColumn { kOccasion, kWeight, kKind, kValue, kNote };

constexpr auto kPresentKinds = std::to_array<std::pair<std::string_view, PresentKind>>({
    {"free_gems", PresentKind::FreeGems},
    {"paid_gems", PresentKind::PaidGems},
    {"souls", PresentKind::Souls},
    {"ticket", PresentKind::Ticket},
    {"concept", PresentKind::Concept},
});

/// The five cells after a row's name.
rules::ByRarity ReadByRarity(const SheetRow& row) {
  rules::ByRarity numbers{};
  // Cell 0 holds the name, so rarity 3 is read from cell 3 and stored at index 2.
  for (int rarity = 1; rarity <= rules::kTopRarity; ++rarity) numbers[rarity - 1] = row.Count(rarity);
  return numbers;
}

}  // namespace

OddsTable ReadOdds(const std::filesystem::path& file) {
  OddsTable table;
  for (const SheetRow& row : ReadSheet(file)) {
    const rules::ByRarity weights = ReadByRarity(row);
    if (std::reduce(weights.begin(), weights.end()) != 100) Reject(row.place(), "the odds must add up to 100");
    // A name listed twice keeps the weights of its later row.
    table[row.Text(0)] = weights;
  }
  return table;
}

std::vector<Draw> ReadDraws(const std::filesystem::path& file) {
  std::vector<Draw> draws;
  for (const SheetRow& row : ReadSheet(file)) {
    draws.push_back({.place = row.place(),
                     .id = row.Count(kDrawId),
                     .title = row.Text(kTitle),
                     .gems = row.Count(kGems),
                     .stamina = row.Count(kStamina),
                     .cards = row.Count(kCards),
                     .odds = row.Text(kOdds),
                     .featured = row.Count(kFeatured),
                     .step_up = row.Count(kStepUp) != 0,
                     .limit = row.Count(kLimit)});
  }
  return draws;
}

Presents ReadPresents(const std::filesystem::path& file) {
  Presents presents;
  // The pointers lead into the local `presents`, so each row is filed straight under its occasion.
  // A new occasion needs an entry here before rows can name it.
  const auto occasions =
      std::to_array<std::pair<std::string_view, std::vector<PresentEntry>*>>({{"welcome", &presents.welcome},
                                                                              {"login", &presents.login},
                                                                              {"visit", &presents.visit},
                                                                              {"visit_again", &presents.visit_again},
                                                                              {"ticket", &presents.ticket}});
  for (const SheetRow& row : ReadSheet(file)) {
    const Present present{LookUp(row.place(), kPresentKinds, row.Text(kKind)), row.Count(kValue), row.Text(kNote)};
    LookUp(row.place(), occasions, row.Text(kOccasion))->push_back({row.place(), row.Count(kWeight), present});
  }
  // CheckReferences takes the front of the ticket list, which this loop guarantees to exist.
  for (const auto& [name, entries] : occasions) {
    if (entries->empty()) Reject({file.string()}, fmt::format("no present is listed for \"{}\"", name));
  }
  return presents;
}

}  // namespace cd::content

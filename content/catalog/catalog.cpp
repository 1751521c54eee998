/*
 * Loads the catalog from sheets and floor drawings, and refuses it at the first entry that breaks
 * a rule. LoadCatalog runs the readers, then the checks for repeated ids, and last the checks on
 * references between the tables, which need them filled. A failed check goes to Reject with the
 * place of the offending row, which ends the load. The finders and the rank functions then work on
 * the finished vectors and count on the order that the readers enforced.
 */
#include "content/catalog/catalog.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "rules/account.h"
#include "rules/quests.h"

namespace cd::content {
namespace {

enum ConceptColumn { kConceptId = 0, kRarity = 1, kConceptTitle = 2, kCharacter = 4 };
enum RankColumn { kStaminaCap = 1, kEndsAt = 2 };

/// In a floor list, 0 stands for a generated floor and the mark parts off the alternatives.
constexpr int kFirstFloorId = rules::kAlternativesMark + 1;

// Gives the first match of a linear search. The pointer leads into the vector, so it dangles once
// the vector reallocates or is destroyed.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, int id) {
  const auto entry = std::ranges::find(entries, id, &Entry::id);
  return entry == entries.end() ? nullptr : &*entry;
}

std::vector<ConceptEntry> ReadConcepts(const std::filesystem::path& file) {
  std::vector<ConceptEntry> concepts;
  for (const SheetRow& row : ReadSheet(file)) {
    const int rarity = row.Count(kRarity);
    if (rarity < 1 || rarity > rules::kTopRarity)
      Reject(row.place(), fmt::format("a rarity is 1 to {}", rules::kTopRarity));
    // Catalog::Concept indexes by id - 1, so the third row must hold id 3: two concepts are stored
    // by then, and 2 + 1 is 3.
    if (row.Count(kConceptId) != std::ssize(concepts) + 1) Reject(row.place(), "the ids must count up from 1");
    concepts.push_back({row.Count(kConceptId), rarity, row.Count(kCharacter), row.Text(kConceptTitle)});
  }
  return concepts;
}

std::vector<RankEntry> ReadRanks(const std::filesystem::path& file) {
  std::vector<RankEntry> ranks;
  for (const SheetRow& row : ReadSheet(file)) {
    // RankAt searches the thresholds by bisection, which needs them in rising order; the first is
    // held against 0.
    if (row.Count(kEndsAt) <= (ranks.empty() ? 0 : ranks.back().ends_at)) {
      Reject(row.place(), "each rank must end later than the one before");
    }
    ranks.push_back({row.Count(kStaminaCap), row.Count(kEndsAt)});
  }
  if (ranks.empty()) Reject({file.string()}, "there is no rank");
  return ranks;
}

std::vector<DesignedFloor> ReadFloorFolder(const std::filesystem::path& folder) {
  // A directory is listed in no particular order. The set sorts the paths, so the same files give
  // the floors the same ids on every load; a new file shifts the ids of floors in the files sorted
  // after it.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator{folder}, {});
  std::vector<DesignedFloor> floors;
  for (const std::filesystem::path& file : files) {
    for (DesignedFloor& floor : ReadFloors(file)) {
      // `floors` holds the floors of earlier files too, so a name must be unique across the
      // folder.
      if (std::ranges::count(floors, floor.name, &DesignedFloor::name) > 0) Reject(floor.place, "the name is taken");
      floor.id = kFirstFloorId + static_cast<int>(floors.size());
      floors.push_back(std::move(floor));
    }
  }
  return floors;
}

template <class Entry>
void CheckUnique(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    // The search stops at the first entry with the id, so a repeated one finds its predecessor's
    // address instead of its own, and the later row is reported.
    if (FindById(entries, entry.id) != &entry) Reject(entry.place, fmt::format("the id {} is taken", entry.id));
  }
}

void CheckOdds(const Catalog& catalog, const Place& place, const std::string& name) {
  if (!catalog.odds.contains(name)) Reject(place, fmt::format("no odds are called \"{}\"", name));
}

void CheckConcept(const Catalog& catalog, const Place& place, int id) {
  if (!catalog.FindConcept(id)) Reject(place, fmt::format("there is no concept {}", id));
}

void CheckRarity(const Place& place, int rarity) {
  if (rarity > rules::kTopRarity) Reject(place, fmt::format("there is no rarity {}", rarity));
}

/// The server follows these references without looking again.
void CheckReferences(const Catalog& catalog) {
  for (const Quest& quest : catalog.quests) {
    if (!catalog.FindGroup(quest.group)) Reject(quest.place, fmt::format("there is no group {}", quest.group));
    CheckOdds(catalog, quest.place, quest.chest_odds);
    if (quest.first_chest_concept != 0) CheckConcept(catalog, quest.place, quest.first_chest_concept);
    CheckRarity(quest.place, quest.first_clear_rarity);
  }
  for (const Draw& draw : catalog.draws) {
    if (draw.gems == 0) {
      CheckOdds(catalog, draw.place, draw.odds);
    } else if (!draw.odds.empty()) {
      Reject(draw.place, "a draw paid in gems deals by the odds of the shared rules");
    }
    if (draw.step_up && draw.featured != 0 && draw.cards > 1) {
      Reject(draw.place, "the shared rules give the last card of a featured draw");
    }
    if (draw.step_up && draw.premium()) Reject(draw.place, "the shared rules give the last card of a limited draw");
    if (draw.featured != 0) CheckConcept(catalog, draw.place, draw.featured);
  }
  for (const PresentEntry& entry : catalog.presents.visit_again) {
    if (entry.present.kind != PresentKind::Souls) Reject(entry.place, "a later visit of the day leaves souls only");
  }
  for (const PresentEntry& entry : catalog.presents.welcome) {
    if (entry.present.kind == PresentKind::Concept) CheckConcept(catalog, entry.place, entry.present.value);
  }
  // ReadPresents has refused an occasion without entries, so there is a front to take.
  const PresentEntry& ticket = catalog.presents.ticket.front();
  if (catalog.presents.ticket.size() > 1 || ticket.present.kind != PresentKind::Concept || ticket.present.value != 0) {
    Reject(ticket.place,
           "a select ticket gives one concept, the one that the player picks, so its value is left empty");
  }
  // These ids are fixed in the rules, not in a sheet, so one that the concept table lacks is
  // reported at the ticket's row.
  for (const int concept_id : rules::kTicketConcepts) CheckConcept(catalog, ticket.place, concept_id);
}

}  // namespace

const ConceptEntry* Catalog::FindConcept(int id) const { return FindById(concepts, id); }
const QuestGroup* Catalog::FindGroup(int id) const { return FindById(groups, id); }
const Quest* Catalog::FindQuest(int id) const { return FindById(quests, id); }
const DesignedFloor* Catalog::FindFloor(int id) const { return FindById(floors, id); }
const Draw* Catalog::FindDraw(int id) const { return FindById(draws, id); }

int Catalog::RankAt(std::int64_t experience) const {
  // The rank is one more than the number of thresholds at or below the experience. With thresholds
  // 100 and 300 the cap is 299: 99 gives rank 1, 100 gives rank 2, and 5000 is cut to 299 and
  // stays at rank 2 instead of reaching a rank 3 that has no row.
  const auto entry = std::ranges::upper_bound(ranks, std::min(experience, ExperienceCap()), {}, &RankEntry::ends_at);
  return static_cast<int>(entry - ranks.begin()) + 1;
}

// Ranks count from 1; at() throws for rank 0 and for a rank past the table.
int Catalog::StaminaCap(int rank) const { return ranks.at(rank - 1).stamina_cap; }

std::int64_t Catalog::ExperienceCap() const { return ranks.back().ends_at - 1; }

Catalog LoadCatalog(const std::filesystem::path& root) {
  Catalog catalog{.concepts = ReadConcepts(root / "tables/concept.csv"),
                  .ranks = ReadRanks(root / "tables/rank.csv"),
                  .groups = ReadGroups(root / "quests/groups.csv"),
                  .floors = ReadFloorFolder(root / "quests/floors"),
                  .draws = ReadDraws(root / "economy/draws.csv"),
                  .odds = ReadOdds(root / "economy/odds.csv"),
                  .presents = ReadPresents(root / "economy/presents.csv")};
  // ReadQuests takes the floors, so the quests wait until these are read and have their ids.
  catalog.quests = ReadQuests(root / "quests/quests.csv", catalog.floors);
  // Concepts and floors need no such check: their ids were matched to their position, or assigned,
  // while reading.
  CheckUnique(catalog.groups);
  CheckUnique(catalog.quests);
  CheckUnique(catalog.draws);
  CheckReferences(catalog);
  return catalog;
}

}  // namespace cd::content

// Everything that the server offers, read from the sources under content/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/catalog/economy.h"
#include "content/catalog/floor.h"
#include "content/catalog/quest.h"

namespace cd::content {

struct ConceptEntry {
  int id = 0;
  int rarity = 1;
  /// The character that comes with the card; 0 for none.
  int character = 0;
  std::string title;
};

struct RankEntry {
  int stamina_cap = 0;
  /// The total experience at which the next rank begins.
  std::int64_t ends_at = 0;
};

struct Catalog {
  std::vector<ConceptEntry> concepts;
  std::vector<RankEntry> ranks;
  std::vector<QuestGroup> groups;
  std::vector<Quest> quests;
  std::vector<DesignedFloor> floors;
  std::vector<Draw> draws;
  OddsTable odds;
  Presents presents;

  /// Each gives null for an unknown id.
  const ConceptEntry* FindConcept(int id) const;
  const QuestGroup* FindGroup(int id) const;
  const Quest* FindQuest(int id) const;
  const DesignedFloor* FindFloor(int id) const;
  const Draw* FindDraw(int id) const;

  /// Throws for an unknown id.
  const ConceptEntry& Concept(int id) const { return concepts.at(id - 1); }

  int RankAt(std::int64_t experience) const;
  int StaminaCap(int rank) const;
  /// One short of the table's last threshold, so that the rank never leaves the table.
  std::int64_t ExperienceCap() const;
};

/// Reads the catalog from a folder laid out like content/. Throws `SourceError`.
Catalog LoadCatalog(const std::filesystem::path& root);

}  // namespace cd::content

// Refuses quests, floors and draws that the game would trip over. Each check throws a `SourceError`.
#pragma once

#include <filesystem>
#include <set>

#include "content/catalog/catalog.h"
#include "content/packer/packer.h"

namespace cd::content {

/// What a quest can name in the master tables.
struct Cast {
  int monster_kinds = 0;
  std::set<int> bosses;
};

/// `root` is the folder content/.
Cast ReadCast(const std::filesystem::path& root);

void CheckFloor(const DesignedFloor& floor, const Cast& cast);
/// Also checks every designed floor.
void CheckQuests(const Catalog& catalog, const Cast& cast);
/// `table` is the story table, which must hold every story that a quest names.
void CheckQuestStories(const Catalog& catalog, const std::filesystem::path& table);
/// The tile sets, music and banners that the catalog names must have been made.
void CheckCatalogAssets(const Catalog& catalog, const Inventory& inventory);

/// Reads the catalog under `root` and runs all of the above.
void CheckCatalog(const std::filesystem::path& root, const Inventory& inventory);

}  // namespace cd::content

// Refuses master tables and bundles that the game would trip over. Each check throws a `SourceError`.
#pragma once

#include <filesystem>

#include "content/packer/packer.h"

namespace cd::content {

/// Checks the shape and values of the table `file`, and that the assets it names have been made.
void CheckTable(const std::filesystem::path& file, const Inventory& inventory);

/// `list` names the assets that the game asks for by a fixed name.
void CheckRequiredAssets(const std::filesystem::path& list, const Inventory& inventory);

}  // namespace cd::content

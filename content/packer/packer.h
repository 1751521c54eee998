// Merges what the stages made and writes it out as the game and its content host read it.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace cd::content {

/// Files by their path inside a bundle, or inside the built-in resources.
using FileSet = std::map<std::string, std::filesystem::path>;

struct Inventory {
  std::map<std::string, FileSet> bundles;
  FileSet resources;
};

/// Lists the stages' output folders; throws when two of them make the same file.
Inventory Gather(std::span<const std::filesystem::path> stages);

/// Writes the bundles and their manifest to `out`/host/Android and the resources to `out`/resources.
/// The same files always give the same bytes, so a player downloads only what has changed.
void Pack(const Inventory& inventory, const std::filesystem::path& out);

}  // namespace cd::content

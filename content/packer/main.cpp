// The last step of the content build.
#include <vector>

#include <fmt/format.h>

#include "content/catalog/words.h"
#include "content/packer/packer.h"
#include "content/packer/quest_checks.h"
#include "content/packer/table_checks.h"

int main(int argc, char** argv) {
  using namespace cd::content;
  // The program's name, two folders and at least one stage make four. Wrong usage returns 2, a
  // failed build 1.
  if (argc < 4) {
    fmt::print(stderr, "usage: {} <content folder> <output folder> <stage folder>...\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<std::filesystem::path> stages(argv + 3, argv + argc);
    const Inventory inventory = Gather(stages);
    const std::filesystem::path sources = argv[1];
    // The checks come before Pack because Pack empties its output folders first; a check that
    // throws leaves the previous output in place.
    CheckRequiredAssets(sources / "required.txt", inventory);
    for (const auto& table : FilesIn(sources / "tables", ".csv")) CheckTable(table, inventory);
    CheckCatalog(sources, inventory);
    Pack(inventory, argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

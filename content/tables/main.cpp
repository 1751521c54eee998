// Puts the master tables into the bundle "csv".
#include "content/stage/stage.h"

int main(int argc, char** argv) {
  using namespace cd::content;
  return RunStage(argc, argv, [](const Stage& stage) {
    for (const auto& entry : std::filesystem::directory_iterator(stage.sources() / "tables")) {
      const std::filesystem::path& file = entry.path();
      // Subfolders are not searched. The order of the files does not matter, since each goes out
      // under its own name.
      if (file.extension() == ".csv") stage.AddAsset("csv", file.filename().string(), ReadFile(file));
    }
  });
}

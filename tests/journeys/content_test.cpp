// Loads every bundle as the game does, and draws contact sheets on which nothing may be blank or a duplicate.
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "platform/bundle.h"
#include "shell/assets/asset_manager.h"
#include "tests/journeys/contact_sheet.h"
#include "tests/support/driver.h"

namespace cd::test {
namespace {

// The default grid of 5 by 8 gives cells of 216 by 240 pixels, and the sets' grid of 4 by 4 gives
// 270 by 480, with no remainder.
constexpr glm::ivec2 kSheetSize{1080, 1920};
constexpr SheetView kFigureView{{2, 3.5, 9}, {0, 1.6, 0}, 28};
constexpr SheetView kSquareView{{0, 40, -30}, {0, 2, 0}, 12};
constexpr SheetView kEffectView{{0, 38, -30}, {0, 0, 1}, 24};
constexpr SheetView kSetView{{0, 1.7, 6.5}, {0, 1.2, 0}, 45, 4, 4, 0.7f};
constexpr SheetView kPictureView{{0, 0, -2}, {0, 0, 0}, 30};

struct Asset {
  std::string bundle;
  std::string name;
};

// Sets up a running game with each bundle of the manifest loaded. The tests list the names
// straight from the host's files and then ask the asset manager for them, so an asset that the
// game cannot reach shows up as a failure.
class ContentJourney : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_) << window_.error();
    ASSERT_FALSE(manifest_.hashes.empty());
    game_.Launch();
    assets().Init();
    // Bundles are loaded only once the manifest is ready, and one after another, so a wait that
    // fails names its bundle.
    game_.WaitUntil([&] { return assets().isReady(); }, "the manifest");
    for (const auto& [bundle, hash] : manifest_.hashes) {
      assets().LoadBundle(bundle);
      game_.WaitUntil([&] { return assets().IsBundleLoaded(bundle); }, bundle);
    }
  }

  AssetManager& assets() { return game_.services().assets; }

  /// What the host holds. The names are in lower case.
  std::vector<Asset> Listed(AssetKind kind) const {
    // Opens the bundles apart from the asset manager, so that the list does not depend on the code
    // under test.
    std::vector<Asset> listed;
    for (const auto& [bundle, hash] : manifest_.hashes) {
      for (const std::string& name : Bundle::Open(ReadFile(host_ / bundle).value())->Names(kind)) {
        listed.push_back({bundle, name});
      }
    }
    return listed;
  }

  Exhibit ModelExhibit(const Asset& asset) {
    // The asset is captured by value because the builder runs later, when the caller's loop has
    // moved on.
    return {asset.bundle + ":" + asset.name, [this, asset](Node& stand) {
              const ModelPtr model = assets().GetPrefabFromBundle(asset.bundle, asset.name);
              ASSERT_TRUE(model) << asset.name;
              Node& instance = model->Instantiate(stand);
              // Open, the curtain hangs outside the view.
              if (Animator* animator = instance.Get<Animator>()) animator->Play("curtain");
            }};
  }

  Exhibit PictureExhibit(const Asset& asset) {
    return {asset.bundle + ":" + asset.name, [this, asset](Node& stand) {
              const TexturePtr picture = assets().GetSpriteFromBundle(asset.bundle, asset.name);
              ASSERT_TRUE(picture) << asset.name;
              // Dividing by the longer side fits a picture into a unit square and keeps its shape:
              // 200 by 100 becomes 1 by 0.5.
              const Vec2 size(picture->width(), picture->height());
              const Material paper{.texture = picture, .mode = Material::Mode::Translucent, .lit = false};
              stand.Add<MeshRenderer>(Mesh::Quad(size / std::max(size.x, size.y), paper));
            }};
  }

  void Review(std::string_view title, std::span<const Exhibit> exhibits, const SheetView& view) {
    ASSERT_FALSE(exhibits.empty()) << title;
    // With CD_SHOTS set, the sheets are kept in its content folder. Otherwise they go to the
    // scratch folder.
    const char* shots = std::getenv("CD_SHOTS");
    const std::filesystem::path folder = shots ? std::filesystem::path(shots) / "content" : scratch_.path();
    std::filesystem::create_directories(folder);

    const Exhibit nothing{"an empty cell", [](Node&) {}};
    // The pixels of an empty cell are entered first, so an exhibit that draws nothing counts as a
    // duplicate of it.
    std::map<std::string, std::string> seen{
        {DrawSheet(**window_, {&nothing, 1}, view, scratch_.path() / "empty.png").front(), nothing.name}};
    for (int page = 1; !exhibits.empty(); ++page) {
      // Cuts off one page at a time. The pixels seen so far carry over, so duplicates are found
      // across pages, though not between titles.
      const auto shown = exhibits.first(std::min(view.capacity(), exhibits.size()));
      exhibits = exhibits.subspan(shown.size());
      const auto cells = DrawSheet(**window_, shown, view, folder / fmt::format("{}-{}.png", title, page));
      for (std::size_t i = 0; i < shown.size(); ++i) {
        // The first exhibit with given pixels keeps its entry, so a later one is reported against
        // it. The loop goes on and lists further duplicates too.
        const auto [first, is_new] = seen.try_emplace(cells[i], shown[i].name);
        EXPECT_TRUE(is_new) << shown[i].name << " looks the same as " << first->second;
      }
    }
  }

 private:
  const std::filesystem::path host_ = ProgramFolder() / "host" / "Android";
  // A manifest that is absent or cannot be parsed becomes an empty one, which SetUp turns into a
  // failure. It is read through host_, so it has to be declared after it.
  const Manifest manifest_ = Manifest::Parse(ReadFile(host_ / "Android").value_or("")).value_or(Manifest{});
  Window::Result window_ = Window::Offscreen(kSheetSize);
  TempFolder scratch_;
  Driver game_;
};

TEST_F(ContentJourney, Models) {
  struct Group {
    std::string_view title;
    std::string_view prefix;
    SheetView view;
    std::vector<Exhibit> exhibits;
  };
  // The first matching prefix wins. The empty prefix of the figures matches any path, so that
  // group must stay last, and the search below always finds a group.
  Group groups[] = {{"tiles", "prefabs/", kSquareView},
                    {"objects", "object/", kSquareView},
                    {"effects", "effect/", kEffectView},
                    {"sets", "set/", kSetView},
                    {"figures", "", kFigureView}};
  for (const Asset& asset : Listed(AssetKind::Model)) {
    // What a monster drops is an object, though it comes in the monster's bundle.
    const std::string path = asset.name == asset.bundle + "pop" ? "object/" : asset.name;
    const auto holds_it = [&](const Group& group) { return path.starts_with(group.prefix); };
    // Models from these bundles are only checked to load and are not drawn.
    if (asset.bundle.starts_with("block")) {
      EXPECT_TRUE(assets().GetPrefabFromBundle(asset.bundle, asset.name)) << asset.bundle;
    } else {
      std::ranges::find_if(groups, holds_it)->exhibits.push_back(ModelExhibit(asset));
    }
  }
  for (const Group& group : groups) Review(group.title, group.exhibits, group.view);
}

TEST_F(ContentJourney, Pictures) {
  std::map<std::string, std::vector<Exhibit>> groups;
  for (const Asset& asset : Listed(AssetKind::Picture)) {
    // The doll's usual face goes by two codes.
    if (asset.name == "td1") continue;
    // The longer prefix is tested first, because a name that begins with "concepticon" also begins
    // with "concept". A bundle that fits no case is its own title.
    const char* title = asset.bundle.starts_with("concepticon") ? "icons"
                        : asset.bundle.starts_with("concept")   ? "cards"
                        : asset.bundle == asset.name            ? "banners"
                                                                : asset.bundle.c_str();
    groups[title].push_back(PictureExhibit(asset));
  }
  for (const auto& [title, exhibits] : groups) Review(title, exhibits, kPictureView);
}

TEST_F(ContentJourney, SoundsAndTables) {
  for (const Asset& sound : Listed(AssetKind::Sound)) {
    EXPECT_TRUE(assets().GetAudioFromBundle(sound.bundle, sound.name)) << sound.name;
  }
  // Tables are asked for by name alone, without their bundle.
  for (const Asset& table : Listed(AssetKind::Text)) EXPECT_TRUE(assets().GetCsvFromBundle(table.name)) << table.name;
}

}  // namespace
}  // namespace cd::test

/*
 * Takes tables that pass their checks, spoils one detail and expects CheckTable or
 * CheckRequiredAssets to refuse it with a SourceError that points at the fault. Spoiled tables are
 * written to a temporary folder, and missing assets are played by erasing entries from the
 * inventory gathered before each test, so the sources and built stages stay as they are. The last
 * test packs one small file repeatedly and compares the manifests.
 */
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/packer/table_checks.h"
#include "content/stage/stage.h"
#include "tests/support/temp_folder.h"

namespace cd::content {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public testing::Test {
 protected:
  // Reads the folders of CD_STAGES_DIR, so the stages must be built before these tests run; loose
  // files beside them are skipped.
  void SetUp() override {
    std::vector<fs::path> stages;
    for (const auto& entry : fs::directory_iterator(CD_STAGES_DIR)) {
      if (entry.is_directory()) stages.push_back(entry.path());
    }
    inventory_ = Gather(stages);
  }

  const fs::path sources_ = CD_CONTENT_DIR;
  test::TempFolder folder_;
  Inventory inventory_;
};

TEST_F(Tables, AFaultyRowIsRefusedWithItsFileAndLine) {
  const struct {
    const char* table;
    const char* pattern;
    const char* replacement;
    const char* complaint;
  } cases[] = {
      {"concept.csv", "\n(2,[^,]*,[^,]*,[^,]*,0),10,", "\n$1,11,",
       "concept.csv:3: the game gives this concept 10 uses"},
      {"concept.csv", "\n3,\\d,", "\n3,6,", "concept.csv:4: column 1 must be 1 to 5"},
      {"concept.csv", "\n4,", "\n5,", "concept.csv:5: the game takes this row for id 4"},
      {"concept.csv", "威力15。,0", "威力16。,0", "concept.csv:3: at level 4 the card's power is not the game's 15"},
      {"concept.csv", "周囲8マスを威力15", "周囲8マスを威力16",
       "concept.csv:90: at level 2 the card's second power is not the game's 15"},
      {"concept.csv", "前方5マス以内の敵1体を射抜く", "前方4マス以内の敵1体を射抜く",
       "concept.csv:25: at level 1 the card's line ahead is not the game's 5"},
      {"concept.csv", "2マス先の敵", "3マス先の敵",
       "concept.csv:15: at level 1 the card's distance is not the game's 2"},
      {"concept.csv", "横3マス", "横5マス",
       "concept.csv:4: at level 1 the card does not name the game's squares, 横3マス"},
      {"concept.csv", "と後方2マス", "", "concept.csv:33: at level 4 the card's line behind is not the game's 2"},
      {"item.csv", "\n2,", "\n\n2,", "item.csv:3: the game would read this blank line"},
      {"item.csv", "\n2,", "\n2,,", "item.csv:3: a row has 3 cells, not 4"},
      {"item.csv", "\n6,.*", "", "it has 5 rows, and the game needs 6"},
      {"chara.csv", ",my,", ",nobody,", "chara.csv:4: there is no bundle nobody"},
      {"rank.csv", "\n(2,\\d+),\\d+", "\n$1,1", "rank.csv:3: a rank must end after"},
      {"scenario.csv", "\\{revive_gems\\}", "{gems}", "scenario.csv:55: a tip may stand a number"},
  };
  for (const auto& [table, pattern, replacement, complaint] : cases) {
    // The copy keeps the table's name, which the complaints quote.
    const fs::path file = folder_.path() / table;
    // All matches are replaced. A pattern that matches nothing leaves the table sound, so the case
    // fails for want of a complaint; rewording a table can cause that.
    WriteFile(file, std::regex_replace(ReadFile(sources_ / "tables" / table), std::regex(pattern), replacement));
    EXPECT_THAT([&] { CheckTable(file, inventory_); }, ThrowsMessage<SourceError>(HasSubstr(complaint)));
  }
}

TEST_F(Tables, AMissingAssetIsRefusedWhereItIsNamed) {
  // Erasures add up within this test, so each step takes its asset from another bundle.
  inventory_.bundles.at("apple").erase("applePop.glb");
  EXPECT_THAT([&] { CheckTable(sources_ / "tables/enemy.csv", inventory_); },
              ThrowsMessage<SourceError>(HasSubstr("enemy.csv:6: apple has no asset applePop")));
  inventory_.bundles.at("battleui").erase("bitem1.png");
  EXPECT_THAT([&] { CheckTable(sources_ / "tables/item.csv", inventory_); },
              ThrowsMessage<SourceError>(HasSubstr("item.csv:2: battleui has no asset bitem1")));
  // "tab10" and the rest must not pass for it.
  inventory_.bundles.at("ui").erase("tab1.png");
  // The closing $ makes the complaint end at tab1.
  EXPECT_THAT([&] { CheckRequiredAssets(sources_ / "required.txt", inventory_); },
              ThrowsMessage<SourceError>(testing::ContainsRegex("required.txt:[0-9]+: ui has no asset tab1$")));
}

TEST(Packer, ABundlesHashFollowsItsContentAlone) {
  const test::TempFolder folder;
  const fs::path file = folder.path() / "a.csv";
  const auto manifest_of = [&](std::string_view text, std::chrono::hours age) {
    WriteFile(file, text);
    // Writing sets the file's time to now; moving it back changes the age and nothing else.
    fs::last_write_time(file, fs::last_write_time(file) - age);
    Pack({.bundles = {{"csv", {{"a.csv", file}}}}}, folder.path());
    return ReadFile(folder.path() / "host/Android/Android");
  };
  const std::string first = manifest_of("1,2", std::chrono::hours(0));
  EXPECT_EQ(manifest_of("1,2", std::chrono::hours(50)), first);
  // The new text is as long as the old, so a size alone could not tell them apart.
  EXPECT_NE(manifest_of("1,3", std::chrono::hours(0)), first);
}

}  // namespace
}  // namespace cd::content

/*
 * Checks how text is split into cells and how whole tables are read from the built bundle. The
 * master data tests take the real table text and append rows to one table, so what changes the
 * result is the added text. Several limits are tried from both sides, with a value that is refused
 * and a close one that is taken.
 */
#include <gmock/gmock.h>

#include "data/enemy_stats.h"
#include "engine/core/files.h"
#include "platform/bundle.h"
#include "shell/boot/csv.h"
#include "shell/boot/master_data.h"

namespace cd::test {
namespace {

TEST(Csv, Format) {
  // Empty text gives no row at all, while an empty line gives a row with one empty cell. A # drops
  // the line when it stands in the first column, but not after a space, and spaces around a cell
  // are kept.
  const std::pair<std::string, MasterTable> cases[] = {
      {"", {}},
      {"a\nb\r\nc\rd\n", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
      {"#a,b\n #c", {{" #c"}}},
      {"a,, b ,", {{"a", "", " b ", ""}}},
      {R"(1,"x,y",2,"x,y")", {{"1", "x,y", "2", "x,y"}}},
      {R"("x¥ny",a¥nb,c\nd)", {{"x\ny", "a\nb", R"(c\nd)"}}},
      {R"(matches0,"open)", {{"matches0", R"("open)"}}},
      // Quoted texts that read like placeholders are the texts they are.
      {R"("matches1",b,"c")", {{"matches1", "b", "c"}}},
      {R"("matches2","x","y")", {{"matches2", "x", "y"}}},
      {R"("matches1","matches0")", {{"matches1", "matches0"}}},
      {R"("matches0","matches0")", {{"matches0", "matches0"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(ParseCsv(text), rows) << text;
}

/// The built tables, with `extra` appended to the one named.
std::optional<MasterTables> ReadWith(std::string_view table, const std::string& extra) {
  const auto bundle = Bundle::Open(ReadFile(ProgramFolder() / "host/Android/csv").value());
  return ReadMasterTables([&](std::string_view name) {
    return bundle->Read(name, AssetKind::Text).value() + (name == table ? extra : "");
  });
}

TEST(MasterData, ReadsBothStoryFormsAndCompletesTheEnemies) {
  // A story row has five cells or nine. In the long form 3, 4 and 2 stand before the text but
  // become the last fields; the short form gets an empty text and 0, 0, 1 in those places.
  const MasterTables tables = ReadWith("story", "900,7,一人,v1,bow\n901,8,3,4,2,二人,v2,nod,sad\n").value();
  using ::testing::FieldsAre;
  EXPECT_THAT(tables.story_data.end()[-2], FieldsAre(900, 7, "一人", "v1", "bow", "", 0, 0, 1));
  EXPECT_THAT(tables.story_data.back(), FieldsAre(901, 8, "二人", "v2", "nod", "sad", 3, 4, 2));
  EXPECT_EQ(tables.enemy_data[4][EnemyColumn::Hp], ene_dt[24]);
}

TEST(MasterData, RefusesAMalformedRowInsteadOfDroppingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"story", "x,7,text,,\n"},
      {"story", "1,7,text\n"},
      {"charastory", "1,7,1,2,1,text,\n"},
      {"chara", "\n"},
      {"rank", "999,many,5\n"},
      {"enemy", "54,a,1,1,1,1,1,,b,b\n"},
      {"concept", "112,6,t,e,0,1,,,,,,\n"},
      {"concept", "112,1,t,e,7,1,,,,,,\n"},
      {"concept", "112,1,t,e,0,5000000000,,,,,,\n"},
      {"rank", "999,5000000000,5\n"},
  };
  for (const auto& [table, row] : cases) EXPECT_FALSE(ReadWith(table, row)) << table << ": " << row;
  // The counterpart of the refused concept rows: 5 in the second cell and 6 in the fifth are
  // taken, where 6 and 7 are not.
  EXPECT_TRUE(ReadWith("concept", "112,5,t,e,6,0,,,,,,\n"));
  // Far more rows than the game's own tables have are taken; a table ever so long, or ever so wide, is not.
  const auto rows = [](int count, std::size_t spare_cells = 0) {
    std::string text;
    for (int row = 0; row < count; ++row)
      text += fmt::format("{},7,text,v,a{}\n", 1000 + row, std::string(spare_cells, ','));
    return text;
  };
  EXPECT_TRUE(ReadWith("scenario", rows(1000)));
  EXPECT_TRUE(ReadWith("story", rows(1000)));
  EXPECT_FALSE(ReadWith("scenario", rows(3000)));
  EXPECT_FALSE(ReadWith("story", rows(3000)));
  // Twenty spare commas make rows of 25 cells and forty make rows of 45, with the row count
  // unchanged.
  EXPECT_TRUE(ReadWith("scenario", rows(1000, 20)));
  EXPECT_FALSE(ReadWith("scenario", rows(1000, 40)));
  // Four characters go in at a time until there are 65,536, which makes one row with 16,383 quoted
  // cells after the first.
  std::string quoted = "900,";
  while (quoted.size() < (64U << 10)) quoted += "\"a\",";
  EXPECT_FALSE(ReadWith("scenario", quoted + "\n"));
  // The third cell of a rank row holds more than 32 bits, unlike the second, which refused the
  // same number above.
  EXPECT_TRUE(ReadWith("rank", "999,30,5000000000\n"));
}

}  // namespace
}  // namespace cd::test

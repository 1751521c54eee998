/*
 * Loads a copy of the content with one row of the draws table altered at a time, and checks that
 * the loader refuses it with a message naming the file, the line and the reason.
 */
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/catalog/catalog.h"
#include "content/stage/stage.h"
#include "tests/support/temp_folder.h"

namespace cd::content {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A draw may not name what the shared rules already decide for it.
TEST(Draws, ARowThatContradictsTheSharedRulesIsRefusedWithItsFileAndLine) {
  const test::TempFolder folder;
  for (const char* part : {"tables", "quests", "economy"}) {
    fs::copy(fs::path(CD_CONTENT_DIR) / part, folder.path() / part, fs::copy_options::recursive);
  }
  const fs::path table = folder.path() / "economy/draws.csv";
  const std::string usual = ReadFile(table);
  // The untouched copy must load, or the refusals below would prove nothing.
  EXPECT_NO_THROW(LoadCatalog(folder.path()));

  // Each pattern starts at a line break, so that it finds a row by its whole id. It must match the
  // table as it stands: without a match nothing is replaced, nothing is thrown and the case fails.
  const struct {
    const char* pattern;
    const char* replacement;
    const char* complaint;
  } cases[] = {
      {"\n3,standard,5,0,1,,", "\n3,standard,5,0,1,stamina,",
       "draws.csv:9: a draw paid in gems deals by the odds of the shared rules"},
      {"\n7,pickup_vm,50,0,10,,105,,", "\n7,pickup_vm,50,0,10,,105,1,",
       "draws.csv:13: the shared rules give the last card of a featured draw"},
      {"\n5,Limit,50,0,10,,,,1", "\n5,Limit,50,0,10,,,1,1",
       "draws.csv:11: the shared rules give the last card of a limited draw"},
  };
  for (const auto& [pattern, replacement, complaint] : cases) {
    // Starts from `usual` again, so the row altered before is whole.
    WriteFile(table, std::regex_replace(usual, std::regex(pattern), replacement));
    EXPECT_THAT([&] { LoadCatalog(folder.path()); }, ThrowsMessage<SourceError>(HasSubstr(complaint))) << pattern;
  }
}

}  // namespace
}  // namespace cd::content

/*
 * Turns the texts of the master tables into one `MasterTables`, or into nothing. Each text is
 * measured before it is parsed, so that an oversized one is refused before its cells take memory.
 * Six tables are then checked against a list of rules, while the two story tables are converted
 * row by row into `StoryItem`. The first failure ends the reading, and the tables filled so far
 * are dropped with it.
 */
#include "shell/boot/master_data.h"

#include <limits>

#include "data/enemy_stats.h"
#include "data/rule_tables.h"
#include "engine/core/text.h"
#include "shell/boot/csv.h"

namespace cd {
namespace {

/// A column of numbers, with the range in which the game can use them.
struct NumberRule {
  // Both ends are included, and text that is no number fails. The access is unchecked, so the
  // row's width must be tested before this is called.
  bool Allows(const MasterRow& row) const {
    const std::optional<std::int64_t> number = ParseInt64(row[cell]);
    return number && *number >= least && *number <= most;
  }

  std::size_t cell;
  std::int64_t least = 0;
  std::int64_t most = std::numeric_limits<int>::max();
};

struct TableRule {
  std::string_view name;
  MasterTable MasterTables::* table;
  std::size_t least_rows;
  std::size_t cells;
  std::vector<NumberRule> numbers;
};

// The longest table of the game's own content has 116 rows, the widest some 1500 cells, and its longest row takes 707
// bytes. A line takes time that grows with the square of its length to cut, and an empty cell takes far more memory
// than the comma that makes it.
constexpr std::size_t kMostRows = 2048;
constexpr std::size_t kMostCells = 32U << 10;
constexpr std::size_t kLongestLine = 16U << 10;

// Commas inside quotes count as cells here, so the limit can refuse a table whose parsed cells
// would fit.
bool FitsBounds(std::string_view text) {
  const CsvSize size = MeasureCsv(text);
  return size.rows <= kMostRows && size.cells <= kMostCells && size.longest_line <= kLongestLine;
}

bool ReadCSV(const TableRule& rule, std::string_view text, MasterTable& table) {
  if (!FitsBounds(text)) return false;
  table = ParseCsv(text);
  return table.size() >= rule.least_rows && std::ranges::all_of(table, [&](const MasterRow& row) {
           return row.size() >= rule.cells &&
                  std::ranges::all_of(rule.numbers, [&](const NumberRule& number) { return number.Allows(row); });
         });
}

// Takes a row of exactly five cells, or of nine and more. Any other width gives no item, such as
// the single cell of an empty line.
std::optional<StoryItem> ReadStoryRow(const MasterRow& row) {
  constexpr std::size_t kOneSpeakerCells = 5;
  constexpr std::size_t kTwoSpeakerCells = 9;
  bool sound = true;
  // A cell that is no number yields 0 and clears `sound`, which discards the whole item at the
  // end.
  const auto number = [&](std::size_t cell) {
    const std::optional<int> value = ParseInt(row[cell]);
    sound &= value.has_value();
    return value.value_or(0);
  };
  std::optional<StoryItem> item;
  if (row.size() == kOneSpeakerCells) item = {number(0), number(1), row[2], row[3], row[4]};
  if (row.size() >= kTwoSpeakerCells)
    item = {number(0), number(1), row[5], row[6], row[7], row[8], number(2), number(3), number(4)};
  return sound ? item : std::nullopt;
}

bool ReadCSVStory(const std::optional<std::string>& text, std::vector<StoryItem>& items) {
  if (!FitsBounds(text.value_or(""))) return false;
  for (const MasterRow& row : ParseCsv(text.value_or(""))) {
    std::optional<StoryItem> item = ReadStoryRow(row);
    if (!item) return false;
    items.push_back(std::move(*item));
  }
  return true;
}

}  // namespace

std::optional<MasterTables> ReadMasterTables(const std::function<std::optional<std::string>(std::string_view)>& read) {
  // Row and cell counts are minimums. `StaminaMax` must fit an int, while `EndExperience` may use
  // the whole non-negative 64-bit range.
  const TableRule rules[] = {
      {"chara", &MasterTables::chara_data, kCharaCount, 6, {}},
      {"concept",
       &MasterTables::concept_data,
       kConceptCount,
       12,
       {{ConceptColumn::Rare, 1, rules::kTopRarity},
        {ConceptColumn::Character, 0, kCharaCount},
        {ConceptColumn::Uses}}},
      {"rank",
       &MasterTables::rank_data,
       1,
       3,
       {{RankColumn::StaminaMax}, {RankColumn::EndExperience, 0, std::numeric_limits<std::int64_t>::max()}}},
      {"item", &MasterTables::item_data, 6, 3, {}},
      {"scenario", &MasterTables::scenario_data, 1, 3, {}},
      {"enemy", &MasterTables::enemy_data, kEnemyKindCount, 10, {}},
  };
  MasterTables tables;
  for (const TableRule& rule : rules) {
    // A missing table becomes empty text and so has no rows, which is too few for "rank", for
    // example, as it needs one.
    if (!ReadCSV(rule, read(rule.name).value_or(""), tables.*rule.table)) return std::nullopt;
  }
  const bool sound = ApplyEnemyStats(tables.enemy_data) && ReadCSVStory(read("story"), tables.story_data) &&
                     ReadCSVStory(read("charastory"), tables.charastory_data);
  return sound ? std::optional(std::move(tables)) : std::nullopt;
}

}  // namespace cd

/*
 * Compares the master tables with the game's own built-in data and with the gathered assets.
 * CheckTable picks a rule by the file's name, proves the number of rows, the cells in each row
 * and, where the rule asks for it, the order of ids, and then hands the rows to that table's own
 * check. Those checks index columns and look up ids on the strength of what was proved before
 * them. CheckRequiredAssets works from a list instead of a table, and both paths end in
 * RequireAsset.
 */
#include "content/packer/table_checks.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "content/catalog/words.h"
#include "data/concept_reach.h"
#include "data/directions.h"
#include "data/enemy_stats.h"
#include "data/master_tables.h"
#include "data/rule_tables.h"
#include "data/texts.h"
#include "shell/sound/sound_lists.h"

namespace cd::content {
namespace {

using Sheet = std::vector<SheetRow>;

constexpr int kHighestRarity = 5;
// Columns count from 0, so this is the last of a concept's 13 cells.
constexpr int kConceptKindColumn = 12;
constexpr std::size_t kSkillCount = 6;
// This column and the next two belong to the charastory table.
constexpr int kLeaderColumn = 2;
constexpr int kVisitorColumn = 3;
constexpr int kSpeakerColumn = 4;
// The voice clip stands in different columns of the story and charastory tables, so CheckStoryLine
// is told which one to read.
constexpr int kStoryVoiceColumn = 3;
constexpr int kVisitVoiceColumn = 6;
constexpr CharaVoiceKind kVoiceKinds[] = {CharaVoiceKind::Attack, CharaVoiceKind::Damage, CharaVoiceKind::Clear,
                                          CharaVoiceKind::GameOver, CharaVoiceKind::Reply};

// The name "resources" stands for the built-in files, which are kept apart from the bundles. For
// any other name the first Require must come before `found` is dereferenced.
void RequireAsset(const Inventory& inventory, const Place& place, const std::string& bundle, const std::string& asset) {
  const auto found = inventory.bundles.find(bundle);
  const bool built_in = bundle == "resources";
  Require(built_in || found != inventory.bundles.end(), place, fmt::format("there is no bundle {}", bundle));
  const FileSet& files = built_in ? inventory.resources : found->second;
  // Keys are sorted, so the first one not below "concept1." is a match if there is any. The dot
  // keeps concept10.png from passing for concept1.
  const auto file = files.lower_bound(asset + ".");
  Require(file != files.end() && file->first.starts_with(asset + "."), place,
          fmt::format("{} has no asset {}", bundle, asset));
}

// Both bounds are allowed values. The number is returned so that a caller can check and use a cell
// in one step.
int CountWithin(const SheetRow& row, int column, int least, int most) {
  const int value = ParseCount(row.place(), row.Text(column));
  Require(value >= least && value <= most, row.place(), fmt::format("column {} must be {} to {}", column, least, most));
  return value;
}

void CheckCharacters(const Sheet& rows, const Inventory& inventory) {
  for (const SheetRow& row : rows) {
    const std::string& code = row.Text(CharaColumn::Code);
    Require(SplitWords(row.Text(CharaColumn::Skills), ',').size() == kSkillCount, row.place(),
            "a character has six skills");
    RequireAsset(inventory, row.place(), code, code);
    RequireAsset(inventory, row.place(), "charaicon", code);
    // The doll has a voice for each of her faces.
    for (const std::string& voice : code == "td" ? std::vector<std::string>{"tdf", "tdb"} : std::vector{code}) {
      for (const CharaVoiceKind kind : kVoiceKinds) {
        for (const std::string& clip : CharacterVoiceNames(voice, kind))
          RequireAsset(inventory, row.place(), "voice", clip);
      }
    }
  }
}

/// How cards name the squares around the player that a pattern strikes.
std::string_view PatternWords(std::vector<DirectionCode> (*pattern)()) {
  // The functions are compared by address and not called. A pattern without words gives an empty
  // view, which CheckCardText refuses.
  if (pattern == round_range) return "周囲8マス";
  if (pattern == wide_range) return "横3マス";
  if (pattern == slanting_range) return "斜め前の2マス";
  if (pattern == frl_range) return "前と左右";
  return {};
}

/// The words of a level's card text: its power, the length of its line, the distance of its point, the squares
/// around, its room.
void CheckCardText(const SheetRow& row, int id, int lv) {
  // The expressions are static because this runs for every level of every concept, and compiling
  // them is slow. Only the digits are captured, so 威力30 yields 30, and 前方3マス and 前方へ3マス both yield
  // 3.
  static const std::regex kPower("威力(\\d+)");
  static const std::regex kAhead("前方(?:へ)?(\\d+)マス");
  static const std::regex kBehind("後方(\\d+)マス");
  // Level 1 has a column of its own. Level 2 reads Explain2 and level 3 the column after it, so
  // the columns of the higher levels must stay adjacent and in order.
  const std::string& text =
      row.Text(static_cast<int>(lv == 1 ? ConceptColumn::Explain : ConceptColumn::Explain2 + lv - 2));
  const auto numbers = [&text](const std::regex& pattern) {
    std::vector<int> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
      found.push_back(std::stoi((*match)[1]));
    return found;
  };
  // `game_value` serves the message only; `holds` alone decides.
  const auto require = [&](bool holds, std::string_view what, int game_value) {
    Require(holds, row.place(), fmt::format("at level {} the card's {} is not the game's {}", lv, what, game_value));
  };

  const std::vector<int> powers = numbers(kPower);
  const std::array<std::pair<std::string_view, int>, 2> blows{
      {{"power", concept_power(id, lv)}, {"second power", concept_second_power(id, lv)}}};
  // A card may leave out a power that is 0. With powers of 30 and 0, a text that says only 威力30
  // passes, since the missing second number counts as 0. With 30 and 12 it must state both, in
  // that order. A third number is refused here, as the loop below would not see it.
  require(powers.size() <= blows.size(), "number of powers", static_cast<int>(blows.size()));
  for (std::size_t blow = 0; blow < blows.size(); ++blow) {
    const auto [what, power] = blows[blow];
    require((blow < powers.size() ? powers[blow] : 0) == power, what, power);
  }

  const Range& range = concept_range(id);
  const int length = AtLevel(range.length, lv);
  // An unlimited line does not count as a line here, so its card may not state a length.
  const bool line = range.shape == RangeShape::Line && length != kUnlimited;
  const std::vector<int> ahead = numbers(kAhead);
  // With no numbers in the text this holds by itself, so the next check deals with a length that
  // is missing. When the shape is no finite line, a single number is enough to fail.
  require(std::ranges::all_of(ahead, [&](int n) { return line && n == length; }), "line ahead", line ? length : 0);
  // A line of one square is the square in front, which cards put in many words.
  require(!ahead.empty() || !line || length == 1, "line ahead", length);
  // The reach backwards exists at the top level alone. There a line of 3 needs exactly one 後方3マス;
  // at lower levels the words may not appear.
  const bool behind = line && range.behind_at_top_level && lv == rules::kTopConceptLevel;
  require(numbers(kBehind) == (behind ? std::vector{length} : std::vector<int>{}), "line behind", behind ? length : 0);
  if (range.shape == RangeShape::Point && length > 0)
    require(text.contains(fmt::format("{}マス先", length)), "distance", length);
  if (range.shape == RangeShape::Relative) {
    const std::string_view words = PatternWords(range.pattern);
    // The test for empty words is needed because every text contains the empty string, and an
    // unknown pattern would then pass.
    Require(!words.empty() && text.contains(words), row.place(),
            fmt::format("at level {} the card does not name the game's squares, {}", lv, words));
  }
  if (range.shape == RangeShape::Room || range.shape == RangeShape::RandomTarget)
    require(text.contains("部屋"), "room", 0);
}

void CheckConcepts(const Sheet& rows, const Inventory& inventory) {
  std::set<std::string> titles;
  for (const SheetRow& row : rows) {
    // CheckTable has already matched the ids with the row numbers and fixed the number of rows, so
    // this id lies between 1 and kConceptCount.
    const int id = row.Count(0);
    CountWithin(row, ConceptColumn::Rare, 1, kHighestRarity);
    // A concept may have character 0, whereas the leader and visitor columns of charastory start
    // at 1.
    CountWithin(row, ConceptColumn::Character, 0, kCharaCount);
    Require(titles.insert(row.Text(ConceptColumn::Title)).second, row.place(), "another concept has this title");
    Require(ParseCount(row.place(), row.Text(ConceptColumn::Uses)) == concept_mp(id, 1), row.place(),
            fmt::format("the game gives this concept {} uses", concept_mp(id, 1)));
    const int kind = std::to_underlying(concept_type(id));
    Require(row.Count(kConceptKindColumn) == kind, row.place(),
            fmt::format("the game gives this concept kind {}", kind));
    for (int lv = 1; lv <= rules::kTopConceptLevel; ++lv) CheckCardText(row, id, lv);
    // Each name is both a bundle and the asset inside it: concept 7 needs concept7 in the bundle
    // concept7, and concepticon7 in the bundle concepticon7.
    for (const std::string& name : {fmt::format("concept{}", id), fmt::format("concepticon{}", id)}) {
      RequireAsset(inventory, row.place(), name, name);
    }
  }
}

void CheckRanks(const Sheet& rows, const Inventory&) {
  for (int previous = 0; const SheetRow& row : rows) {
    Require(row.Count(RankColumn::StaminaMax) > 0, row.place(), "a rank needs a stamina cap");
    const int end = row.Count(RankColumn::EndExperience);
    // std::exchange returns the end of the row before while storing this one. Ends of 100, 250 and
    // 250 fail at the third row, and the first row must end above 0.
    Require(end > std::exchange(previous, end), row.place(), "a rank must end after the one before it");
  }
}

void CheckItems(const Sheet& rows, const Inventory& inventory) {
  for (const SheetRow& row : rows) RequireAsset(inventory, row.place(), "battleui", "bitem" + row.Text(0));
}

void CheckTips(const Sheet& rows, const Inventory& inventory) {
  for (const SheetRow& row : rows) {
    const std::string& speaker = row.Text(ScenarioColumn::Speaker);
    Require(!get_chara_name_id(speaker).empty(), row.place(), fmt::format("the speaker {} has no name", speaker));
    RequireAsset(inventory, row.place(), "ui", speaker);
    std::string bare = row.Text(ScenarioColumn::Tip);
    // Each known mark is cut out, so a brace that is left over belongs to something other than the
    // price.
    for (std::size_t mark; (mark = bare.find(kRevivePriceMark)) != std::string::npos;) {
      bare.erase(mark, kRevivePriceMark.size());
    }
    Require(!bare.contains('{') && !bare.contains('}'), row.place(),
            fmt::format("a tip may stand a number for {} alone", kRevivePriceMark));
  }
}

void CheckMonsters(const Sheet& rows, const Inventory& inventory) {
  for (const SheetRow& row : rows) {
    const std::string& model = row.Text(EnemyColumn::ModelBundle);
    const std::string& first = row.Text(EnemyColumn::FirstBundle);
    // The first bundle only has to exist, while the model bundle must also hold an asset of its
    // own name.
    Require(inventory.bundles.contains(first), row.place(), fmt::format("there is no bundle {}", first));
    RequireAsset(inventory, row.place(), model, model);
    // A monster that leaves a drop needs a second asset in its model bundle: the model slime would
    // need slimePop.
    if (LeavesDrop(enemy_specials(row.Count(0)))) RequireAsset(inventory, row.place(), model, model + "Pop");
  }
}

void CheckStoryLine(const SheetRow& row, int voice_column, const Inventory& inventory) {
  // The values are dropped; the two cells are parsed only so that a bad number is refused here. An
  // empty voice cell means that the line has no clip.
  for (const int column : {0, 1}) ParseCount(row.place(), row.Text(column));
  if (!row.Text(voice_column).empty()) RequireAsset(inventory, row.place(), "voice", row.Text(voice_column));
}

void CheckStories(const Sheet& rows, const Inventory& inventory) {
  for (const SheetRow& row : rows) CheckStoryLine(row, kStoryVoiceColumn, inventory);
}

void CheckVisits(const Sheet& rows, const Inventory& inventory) {
  std::map<int, std::set<int>> stories_by_leader;
  for (const SheetRow& row : rows) {
    CheckStoryLine(row, kVisitVoiceColumn, inventory);
    // The set counts story numbers, not rows, so a story told over many lines still counts once.
    stories_by_leader[CountWithin(row, kLeaderColumn, 1, kCharaCount)].insert(row.Count(1));
    CountWithin(row, kVisitorColumn, 1, kCharaCount);
    CountWithin(row, kSpeakerColumn, 1, 2);
  }
  // The next visit is drawn from the leader's stories other than the last one.
  for (int leader = 1; leader <= kCharaCount; ++leader) {
    // The index operator gives a leader without rows an empty set, which then fails the test.
    // `rows.back()` exists because the table's rule asks for at least one row.
    Require(stories_by_leader[leader].size() >= 2, rows.back().place(),
            fmt::format("character {} needs two stories or more", leader));
  }
}

// What CheckTable needs to know about one table before it can trust the rows to that table's own
// check.
struct TableRule {
  std::size_t cells = 0;
  std::size_t least_rows = 0;
  // When set, `least_rows` is the exact number of rows and not a minimum.
  bool fixed_length = false;
  bool found_by_id = false;  ///< The row of id n must be the nth.
  void (*check)(const Sheet&, const Inventory&) = nullptr;
};

// Keyed by the file's name without its extension, with values in the order of TableRule's fields.
// The rank table, for one, has 3 cells a row, at least 2 rows but no fixed number, and ids that
// count up from 1.
constexpr std::pair<std::string_view, TableRule> kTables[] = {
    {"chara", {6, kCharaCount, true, true, CheckCharacters}},
    {"concept", {13, kConceptCount, true, true, CheckConcepts}},
    {"rank", {3, 2, false, true, CheckRanks}},
    {"item", {3, 6, true, true, CheckItems}},
    {"scenario", {3, kTipCount, false, false, CheckTips}},
    {"enemy", {10, kEnemyKindCount, true, true, CheckMonsters}},
    {"story", {5, 1, false, false, CheckStories}},
    {"charastory", {9, 1, false, false, CheckVisits}},
};

}  // namespace

void CheckTable(const std::filesystem::path& file, const Inventory& inventory) {
  const Place whole{file.string()};
  const TableRule rule = LookUp(whole, kTables, file.stem().string());
  for (const SourceLine& line : ReadLines(file)) {
    Require(!line.text.empty(), line.place, "the game would read this blank line as a row");
  }
  const Sheet rows = ReadSheet(file);
  Require(rule.fixed_length ? rows.size() == rule.least_rows : rows.size() >= rule.least_rows, whole,
          fmt::format("it has {} rows, and the game needs {}", rows.size(), rule.least_rows));
  for (int id = 0; const SheetRow& row : rows) {
    // The width is checked before the id is read, and for the whole sheet before the table's own
    // check, which reads cells by column number.
    Require(row.size() == rule.cells, row.place(), fmt::format("a row has {} cells, not {}", rule.cells, row.size()));
    ++id;
    Require(!rule.found_by_id || row.Count(0) == id, row.place(), fmt::format("the game takes this row for id {}", id));
  }
  rule.check(rows, inventory);
}

void CheckRequiredAssets(const std::filesystem::path& list, const Inventory& inventory) {
  // The prefix is lazy so that the first number keeps all its digits: icon10..12 splits into icon,
  // 10 and 12, where a greedy prefix would take icon1 and leave 0. The names are built from plain
  // numbers, so leading zeros are lost.
  const std::regex numbered(R"((.*?)(\d+)\.\.(\d+))");
  for (const auto& [place, text] : ReadStatements(list)) {
    Words words(text);
    // The first word of a statement names the bundle, or "resources", and the words after it name
    // assets in it.
    const std::string bundle = words.Next();
    while (!words.empty()) {
      const std::string asset = words.Next();
      if (std::smatch range; std::regex_match(asset, range, numbered)) {
        for (int number = std::stoi(range[2]); number <= std::stoi(range[3]); ++number) {
          RequireAsset(inventory, place, bundle, fmt::format("{}{}", range.str(1), number));
        }
      } else {
        RequireAsset(inventory, place, bundle, asset);
      }
    }
  }
}

}  // namespace cd::content

/*
 * Reads text files into lines that remember where they came from, and splits sheets into rows of
 * cells. `ReadSheet` builds on `ReadLines`, and each `SheetRow` keeps its line's place, so that a
 * bad cell is reported at its line long after the file is closed. Cells stay text until a caller
 * asks for a number, and only then are they checked.
 */
#include "content/catalog/source.h"

#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "content/stage/stage.h"

namespace cd::content {
namespace {

/// Commas between double quotes stay inside their cell.
std::vector<std::string> SplitCells(std::string_view line) {
  // Starting with one cell makes n commas give n + 1 cells, the last possibly empty: a,"b,c",
  // gives "a", "b,c" and "".
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (const char letter : line) {
    if (letter == '"') {
      quoted = !quoted;
    } else if (letter == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
  }
  return cells;
}

}  // namespace

void Reject(const Place& place, std::string_view message) { throw SourceError(place.file, place.line, message); }

std::vector<SourceLine> ReadLines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) Reject({file.string()}, "cannot be read");
  std::vector<SourceLine> lines;
  for (std::string text; std::getline(stream, text);) {
    // On a blank line the search returns `npos`, and adding 1 wraps to 0, so the whole line is
    // erased.
    text.erase(text.find_last_not_of(" \r") + 1);
    // Blank lines are kept, so the count so far plus 1 is the true line number.
    lines.push_back({{file.string(), static_cast<int>(lines.size()) + 1}, text});
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text, char separator) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(separator), text.size());
    if (length > 0) words.emplace_back(text.substr(0, length));
    // After the last piece there is no separator to skip, and the `min` keeps the cut within the
    // text.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

int ParseCount(const Place& place, std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" fails because parsing stops early, "-3" by its sign, and a number too large for an int
  // by the error code.
  if (error != std::errc{} || stop != end || value < 0) Reject(place, fmt::format("\"{}\" is not a count", text));
  return value;
}

const std::string& SheetRow::Text(int column) const {
  if (column >= std::ssize(cells_)) Reject(place_, fmt::format("the row needs at least {} cells", column + 1));
  return cells_[column];
}

int SheetRow::Count(int column) const { return Text(column).empty() ? 0 : ParseCount(place_, Text(column)); }

std::vector<int> SheetRow::Counts(int column) const {
  std::vector<int> counts;
  for (const std::string& word : SplitWords(Text(column))) counts.push_back(ParseCount(place_, word));
  return counts;
}

std::vector<SheetRow> ReadSheet(const std::filesystem::path& file) {
  std::vector<SheetRow> rows;
  for (const SourceLine& line : ReadLines(file)) {
    if (!line.text.empty() && !line.text.starts_with('#')) rows.emplace_back(line.place, SplitCells(line.text));
  }
  return rows;
}

}  // namespace cd::content

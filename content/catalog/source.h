// Reading the content's text sources, so that every complaint can name a file and a line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cd::content {

/// Where something is written. Line 0 stands for the file as a whole.
struct Place {
  std::string file;
  int line = 0;
};

/// Throws a `SourceError`.
[[noreturn]] void Reject(const Place& place, std::string_view message);
inline void Require(bool holds, const Place& place, std::string_view message) {
  if (!holds) Reject(place, message);
}

struct SourceLine {
  Place place;
  std::string text;
};

std::vector<SourceLine> ReadLines(const std::filesystem::path& file);

/// The pieces of `text` between separators, without the empty ones.
std::vector<std::string> SplitWords(std::string_view text, char separator = ' ');

/// `text` as a whole number that is not negative.
int ParseCount(const Place& place, std::string_view text);

/// The value that a table of (name, value) pairs gives to `name`.
template <class Table>
auto LookUp(const Place& place, const Table& table, std::string_view name) {
  for (const auto& [known, value] : table) {
    if (known == name) return value;
  }
  Reject(place, "unknown name \"" + std::string(name) + "\"");
}

/// One line of a comma-separated sheet.
class SheetRow {
 public:
  SheetRow(Place place, std::vector<std::string> cells) : place_(std::move(place)), cells_(std::move(cells)) {}

  const Place& place() const { return place_; }
  std::size_t size() const { return cells_.size(); }
  const std::string& Text(int column) const;
  /// An empty cell counts as 0.
  int Count(int column) const;
  /// The numbers of a cell, separated by spaces.
  std::vector<int> Counts(int column) const;

 private:
  Place place_;
  std::vector<std::string> cells_;
};

/// The rows of a sheet, without blank lines and the lines that start with '#'.
std::vector<SheetRow> ReadSheet(const std::filesystem::path& file);

}  // namespace cd::content

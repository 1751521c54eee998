#include "shell/boot/csv.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

namespace cd {
namespace {

constexpr std::string_view kLineFeedMark = "\u00a5n";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// The quoted texts of a line from left to right, quotes included. Each holds at least one character.
std::vector<std::string> QuotedTexts(std::string_view line) {
  std::vector<std::string> texts;
  for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
    const std::size_t close = line.find('"', open + 2);
    if (close == std::string_view::npos) break;
    texts.emplace_back(line.substr(open, close - open + 1));
    open = line.find('"', close + 1);
  }
  return texts;
}

std::string Placeholder(std::size_t index) { return fmt::format("matches{}", index); }

std::vector<std::string> SplitAtCommas(std::string_view line) {
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

/// Takes the first line off `text`, with its line break of any of the three kinds.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::string masked(line);
  ReplaceAll(masked, kLineFeedMark, "\n");

  // Quoted texts step aside while the line is cut, so that their commas survive.
  std::vector<std::string> quoted = QuotedTexts(masked);
  for (std::size_t i = 0; i < quoted.size(); ++i) ReplaceAll(masked, quoted[i], Placeholder(i));

  // Each cell is swapped back once, so that a quoted text that reads like a later placeholder stays as it was.
  std::vector<std::string> placeholders;
  for (std::size_t i = 0; i < quoted.size(); ++i) placeholders.push_back(Placeholder(i));
  std::vector<std::string> cells = SplitAtCommas(masked);
  for (std::string& cell : cells) {
    const auto match = std::ranges::find(placeholders, cell);
    if (match == placeholders.end()) continue;
    cell = quoted[match - placeholders.begin()];
    std::erase(cell, '"');
  }
  return cells;
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (!line.starts_with('#')) rows.push_back(SplitCsvLine(line));
  }
  return rows;
}

CsvSize MeasureCsv(std::string_view text) {
  CsvSize size;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (line.starts_with('#')) continue;
    ++size.rows;
    size.cells += 1 + static_cast<std::size_t>(std::ranges::count(line, ','));
    size.longest_line = std::max(size.longest_line, line.size());
  }
  return size;
}

}  // namespace cd

// The text format of the master tables: one row a line, "#" comments, "¥n" for a line feed, and quoted cells that may
// hold commas. Nothing is trimmed, an empty line is a row, and a quote cannot be escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cd {

/// The cells of one line that is no comment.
std::vector<std::string> SplitCsvLine(std::string_view line);

/// The rows of a whole table in file order, without its comment lines.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);
struct CsvSize {
  std::size_t rows = 0;
  std::size_t cells = 0;         ///< At most; a comma inside quotes is counted as if it cut a cell.
  std::size_t longest_line = 0;  ///< In bytes.
};

/// How many rows and cells `ParseCsv` would give, and how long their lines are, found without making them.
CsvSize MeasureCsv(std::string_view text);

}  // namespace cd

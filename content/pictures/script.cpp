/*
 * Reads a drawing file into a tree of statements and fills in variables. The tree keeps each $name
 * as written, because Expand is a separate step that can give the same statement different values
 * on each run.
 */
#include "content/pictures/script.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/catalog/words.h"

namespace cd::content {
namespace {

constexpr std::string_view kNest = " : ";

/// Adds the line to `block`, and gives its innermost statement.
Statement& AddLine(std::vector<Statement>& block, const Place& place, std::string_view text) {
  const std::size_t nest = text.find(kNest);
  Statement& statement = block.emplace_back(Statement{place, std::string(text.substr(0, nest))});
  if (nest == std::string_view::npos) return statement;
  // "a : b : c" becomes a holding b holding c, and a brace at the line's end then opens c.
  return AddLine(statement.body, place, text.substr(nest + kNest.size()));
}

}  // namespace

std::vector<Statement> ReadScript(const std::filesystem::path& file) {
  std::vector<Statement> script;
  // These pointers stay valid because only the body of the innermost open statement grows; the
  // vectors that hold the open statements rest until those are closed.
  std::vector<Statement*> open;
  for (auto [place, text] : ReadStatements(file)) {
    if (text == "}") {
      if (open.empty()) Reject(place, "this brace closes nothing");
      open.pop_back();
      continue;
    }
    const bool opens = text.ends_with('{');
    if (opens) text.pop_back();
    Statement& statement = AddLine(open.empty() ? script : open.back()->body, place, text);
    if (opens) open.push_back(&statement);
  }
  if (!open.empty()) Reject(open.back()->place, "this brace is never closed");
  return script;
}

std::string Expand(std::string_view text, const Variables& variables) {
  std::string expanded;
  for (std::size_t mark; (mark = text.find('$')) != std::string_view::npos;) {
    expanded += text.substr(0, mark);
    text.remove_prefix(mark + 1);
    // A name ends at the first character that is not a small letter, so "$size2" is the value of
    // size followed by a 2. Values are not searched for further names.
    const std::string_view name = text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::runtime_error(fmt::format("${} has no value", name));
    expanded += found->second;
    text.remove_prefix(name.size());
  }
  return expanded += text;
}

}  // namespace cd::content

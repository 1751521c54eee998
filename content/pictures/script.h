// The syntax of the drawing files: lines of words, nested with braces or a colon (see docs/content.md).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/source.h"

namespace cd::content {

struct Statement {
  Place place;
  std::string text;
  std::vector<Statement> body;
};

using Variables = std::map<std::string, std::string, std::less<>>;

std::vector<Statement> ReadScript(const std::filesystem::path& file);

/// `text` with every $name replaced by its value.
std::string Expand(std::string_view text, const Variables& variables);

}  // namespace cd::content

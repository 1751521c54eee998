// The news page that the server hosts. What it says of the draws, the events, the chapters and the presents is filled
// in from the rules and the catalog that the server keeps to, so that the page never states another number.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/catalog/catalog.h"
#include "rules/rules.h"

namespace cd::server {

/// The page of that file with its marks filled in; none when there is no such file.
std::optional<std::string> NewsPage(const std::filesystem::path& file, const content::Catalog& catalog,
                                    const rules::Rules& rules);

}  // namespace cd::server

// Reads the eight master tables, and refuses any that the game would trip over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/master_tables.h"

namespace cd {

/// `read` gives the text of a table by its name. None when one is missing, short, long or malformed: no row is ever
/// dropped, since a row's position is its id.
std::optional<MasterTables> ReadMasterTables(const std::function<std::optional<std::string>(std::string_view)>& read);

}  // namespace cd

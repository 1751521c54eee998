// The built-in names and help texts. An id or code that has none gives the empty text.
#pragma once

#include <string>
#include <string_view>

#include "data/codes.h"

namespace cd {

std::string bad_status_name(BadStatusId id);
std::string bad_status_explain(BadStatusId id);

std::string status_explain(StatusId id);
/// The line that the message log gets when the player gains the buff.
std::string status_explain_log(StatusId id);

std::string quest_gimmick_name(GimmickId id);

/// A resident's display name by the code used in asset names, such as "vm".
std::string get_chara_name_id(std::string_view code);

}  // namespace cd

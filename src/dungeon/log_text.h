// The colours of the message log.
#pragma once

#include <string>

#include <fmt/format.h>

namespace cd::dungeon {

/// For monsters' names and damage.
std::string Red(const auto& value) { return fmt::format("<color=#ff0000>{}</color>", value); }
/// For healing.
std::string Green(const auto& value) { return fmt::format("<color=#00ff00>{}</color>", value); }
/// For items, souls and buffs.
std::string Cyan(const auto& value) { return fmt::format("<color=#00ffff>{}</color>", value); }
/// For the titles of concepts.
std::string Gold(const auto& value) { return fmt::format("<color=#ffdd00>{}</color>", value); }

}  // namespace cd::dungeon

/*
 * Turns sound numbers and character codes into clip names. Music and effects are looked up by
 * position in two tables, while most voice names are put together from the character's code, a
 * suffix and a two-digit take, and one of the candidates is drawn at random.
 */
#include "shell/sound/sound_lists.h"

#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace cd {
namespace {

// Number 2 is kept free: the title screen is silent, and nothing plays it.
constexpr std::array kBgmNames = {"departure", "home", "", "gacha", "clear", "bonus", "story"};
// The position is the number in `Se`, so the order must match the enumerators: 9 is "card".
constexpr std::array kSeNames = {"tap",      "hit",  "swing",  "pickup", "break",     "start",  "decide",  "select",
                                 "cancel",   "card", "chest",  "page",   "explosion", "summon", "fanfare", "levelup",
                                 "roulette", "blow", "stairs", "rare4",  "rare5",     "concept"};

std::string_view NameAt(const auto& names, auto num) {
  // A negative number turns into a huge index here, so the single check below refuses it too.
  const auto index = static_cast<std::size_t>(num);
  return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view ClipName(Bgm num) { return NameAt(kBgmNames, num); }

std::string_view ClipName(Se num) { return NameAt(kSeNames, num); }

std::vector<std::string> CharacterVoiceNames(std::string_view code, CharaVoiceKind kind) {
  const bool doll = code == "tdf" || code == "tdb";
  // For "xo", Clear gives two takes, "xo_clear01" and "xo_clear02", while Attack gives three, up
  // to "xo_atk03".
  const auto takes = [&](std::string_view suffix, bool two) {
    std::vector<std::string> names;
    for (int take = 1; take <= (two ? 2 : 3); ++take) names.push_back(fmt::format("{}_{}{:02}", code, suffix, take));
    return names;
  };
  switch (kind) {
    case CharaVoiceKind::Attack: return takes("atk", doll);
    case CharaVoiceKind::Damage: return takes("dmg", doll);
    case CharaVoiceKind::Clear: return takes("clear", doll || code == "xo");
    case CharaVoiceKind::GameOver: return {fmt::format("{}_gameover01", code == "tdb" ? "tdf" : code)};
    case CharaVoiceKind::Reply: {
      if (code == "tdb") return {"tdb_atk01", "tdb_dmg01"};
      // "td" replies as "tdf", with "tdf_reply01" and "tdf_reply03".
      const std::string_view speaker = code == "td" ? "tdf" : code;
      return {fmt::format("{}_reply01", speaker), fmt::format("{}_reply03", speaker)};
    }
  }
  return {std::string(code)};
}

std::string CharacterVoiceName(std::string_view code, CharaVoiceKind kind, Random& random) {
  std::vector<std::string> names = CharacterVoiceNames(code, kind);
  // A sole name is returned without a draw, so it leaves the random sequence untouched.
  if (names.size() == 1) return std::move(names.front());
  return std::move(names[static_cast<std::size_t>(random.Int(0, static_cast<int>(names.size())))]);
}

}  // namespace cd

#include "shell/sound/sound_lists.h"

#include <array>
#include <utility>

#include <fmt/format.h>

namespace cd {
namespace {

// Number 2 is kept free: the title screen is silent, and nothing plays it.
constexpr std::array kBgmNames = {"departure", "home", "", "gacha", "clear", "bonus", "story"};
constexpr std::array kSeNames = {"tap",      "hit",  "swing",  "pickup", "break",     "start",  "decide",  "select",
                                 "cancel",   "card", "chest",  "page",   "explosion", "summon", "fanfare", "levelup",
                                 "roulette", "blow", "stairs", "rare4",  "rare5",     "concept"};

std::string_view NameAt(const auto& names, auto num) {
  const auto index = static_cast<std::size_t>(num);
  return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view ClipName(Bgm num) { return NameAt(kBgmNames, num); }

std::string_view ClipName(Se num) { return NameAt(kSeNames, num); }

std::string CharacterVoiceName(std::string_view code, CharaVoiceKind kind, Random& random) {
  const bool doll = code == "tdf" || code == "tdb";
  const auto one_of = [&](std::string_view suffix, bool two) {
    return fmt::format("{}_{}{:02}", code, suffix, random.Int(1, two ? 3 : 4));
  };
  switch (kind) {
    case CharaVoiceKind::Attack: return one_of("atk", doll);
    case CharaVoiceKind::Damage: return one_of("dmg", doll);
    case CharaVoiceKind::Clear: return one_of("clear", doll || code == "xo");
    case CharaVoiceKind::GameOver: return fmt::format("{}_gameover01", code == "tdb" ? "tdf" : code);
    case CharaVoiceKind::Reply: {
      const bool first = random.Int(0, 2) == 0;
      if (code == "tdb") return first ? "tdb_atk01" : "tdb_dmg01";
      return fmt::format("{}_reply{}", code == "td" ? "tdf" : code, first ? "01" : "03");
    }
  }
  return std::string(code);
}

}  // namespace cd

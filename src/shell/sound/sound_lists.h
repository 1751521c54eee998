// The numbered music and sound effects, and how a character's voice clips are named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace cd {

/// 2 names no music.
enum class Bgm { Departure = 0, Home = 1, Gacha = 3, Clear = 4, Bonus = 5, Story = 6 };

/// `Start` to `Cancel` ship with the game; the others come with the bundle "se".
enum class Se {
  Tap = 0,
  Hit = 1,
  Swing = 2,
  Pickup = 3,
  Break = 4,
  Start = 5,
  Decide = 6,
  Select = 7,
  Cancel = 8,
  Card = 9,
  Chest = 10,
  Page = 11,
  Explosion = 12,
  Summon = 13,
  Fanfare = 14,
  LevelUp = 15,
  Roulette = 16,
  Blow = 17,
  Stairs = 18,
  Rare4 = 19,
  Rare5 = 20,
  Concept = 21,
};

enum class CharaVoiceKind { Attack = 0, Damage = 1, Clear = 2, GameOver = 3, Reply = 4 };

/// Empty for a number outside its list.
std::string_view ClipName(Bgm num);
std::string_view ClipName(Se num);

constexpr bool IsBuiltIn(Se num) { return num >= Se::Start && num <= Se::Cancel; }

/// Every clip that CharacterVoiceName may draw for the character and kind, each as likely.
std::vector<std::string> CharacterVoiceNames(std::string_view code, CharaVoiceKind kind);
/// Draws one of the character's clips of that kind. For an unknown kind the code itself is the clip's name.
std::string CharacterVoiceName(std::string_view code, CharaVoiceKind kind, Random& random);

}  // namespace cd

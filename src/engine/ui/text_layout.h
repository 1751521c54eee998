// Turns a text with colour tags into letters placed in a box: line breaking, shrinking to fit and alignment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"

namespace cd {

/// Left, Center and Right are centred vertically.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextFormat {
  Font font = Font::Regular;
  float size = 20;
  Align align = Align::Center;
  /// From baseline to baseline, in multiples of the size.
  float line_spacing = 1.4f;
  bool wrap = true;
  /// Makes the letters smaller when the text would not fit its box.
  bool shrink = true;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter {
  char32_t code = 0;
  /// The pen on the baseline, from the box's top-left corner, y down.
  Vec2 pen{0};
  /// The colour of the enclosing tag.
  std::optional<Color> color;
  /// Its place among the letters of the text, "\n" counted.
  int order = 0;
};

struct TextLayout {
  std::vector<PlacedLetter> letters;
  /// The font size after shrinking.
  float size = 0;
  Vec2 extent{0};
  int lines = 0;
};

/// Letters stand between these distances from their baseline, in multiples of the size.
inline constexpr float kAscent = 0.88f;
inline constexpr float kDescent = 1 - kAscent;

/// Understands "\n" and "<color=#rrggbb>…</color>". A tag cut off by the end of the text, as a typewriter leaves it,
/// is not shown.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box);

/// The text as the player reads it.
std::string StripTags(std::string_view text);
/// The letters of a text outside its tags, "\n" counted: what `PlacedLetter::order` counts.
int CountLetters(std::string_view text);

}  // namespace cd

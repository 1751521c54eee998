/*
 * Works out how much of a line is shown from the time since it began, not from the number of
 * updates, so a slow frame does not delay it.
 */
#include "shell/message/typewriter.h"

#include <algorithm>

#include "engine/core/text.h"

namespace cd {
namespace {

// Counts as UTF-16 does, where a letter above 0xffff takes two units.
int Units(char32_t letter) { return letter > 0xffff ? 2 : 1; }

}  // namespace

int TypedLength(std::string_view text) {
  int length = 0;
  for (const char32_t letter : DecodeUtf8(text)) length += Units(letter);
  return length;
}

std::string TypedPrefix(std::string_view text, int length) {
  std::u32string letters = DecodeUtf8(text);
  // A letter that fits only in part is left out: for "a😀", length 2 gives "a" and length 3 gives
  // both.
  letters.erase(std::ranges::find_if(letters, [&length](char32_t letter) { return (length -= Units(letter)) < 0; }),
                letters.end());
  return EncodeUtf8(letters);
}

void Typewriter::StartLine(std::string line, double now) {
  current_text_ = std::move(line);
  length_ = TypedLength(current_text_);
  time_until_display_ = static_cast<float>(length_) * intervalForCharacterDisplay;
  time_elapsed_ = now;
  // No count equals -1, so the first Update returns a text even when no letter is due.
  last_update_character_ = -1;
}

std::optional<std::string> Typewriter::Update(double now) {
  // An empty line takes no time; it counts as complete, which also avoids dividing by zero.
  const double share = time_until_display_ == 0 ? 1 : std::clamp((now - time_elapsed_) / time_until_display_, 0.0, 1.0);
  const auto shown = static_cast<int>(share * length_);
  if (std::exchange(last_update_character_, shown) == shown) return std::nullopt;
  return TypedPrefix(current_text_, shown);
}

}  // namespace cd

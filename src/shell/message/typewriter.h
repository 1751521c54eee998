// The timing of a line that appears letter by letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cd {

/// The text's length in 16-bit units, which is how letters are counted.
int TypedLength(std::string_view text);
/// The first `length` of those units, short of a character that they would cut in two.
std::string TypedPrefix(std::string_view text, int length);

class Typewriter {
 public:
  /// `now` is the game clock.
  void StartLine(std::string line, double now);
  /// The next update shows the whole line.
  void Hurry() { time_until_display_ = 0.0f; }
  bool IsCompleteDisplayText(double now) const { return now > time_elapsed_ + time_until_display_; }

  /// What the label is to show now; none while that has not changed.
  std::optional<std::string> Update(double now);
  /// The last update showed the whole line.
  bool finished() const { return last_update_character_ == length_; }
  /// The whole of the line being typed.
  const std::string& line() const { return current_text_; }

  /// Seconds a letter.
  float intervalForCharacterDisplay = 0.05f;

 private:
  std::string current_text_;
  int length_ = 0;
  float time_until_display_ = 0.0f;
  double time_elapsed_ = 1.0;
  int last_update_character_ = -1;
};

}  // namespace cd

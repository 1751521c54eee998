// The installed typefaces: how wide a letter is, where a line may break, and a letter's picture at any size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace cd {

enum class Font { Regular, Bold, Serif };

/// A letter's coverage, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  /// From the pen on the baseline to the top-left corner, y up.
  glm::ivec2 bearing{0};
  std::vector<std::uint8_t> coverage;
};

/// Where a line may begin. Within a phrase only when the phrase is wider than the line.
enum class LineStart : std::uint8_t { Never, WithinPhrase, Phrase };

/// An engine-wide system. Icons (icon.h) belong to every font.
class Fonts : public EngineSystem {
 public:
  /// Throws std::runtime_error, naming the package to install, when a font is missing.
  explicit Fonts(Engine& engine, const std::filesystem::path& directory = "/usr/share/fonts");
  ~Fonts() override;

  /// In multiples of the font size.
  float Advance(Font font, char32_t letter);
  /// `stroke` widens the letter on every side, in pixels.
  GlyphBitmap Rasterize(Font font, char32_t letter, float pixel_size, float stroke);
  /// For each letter, whether a line may begin with it under the strict Japanese rules, and whether it begins a
  /// phrase: a word with the particles that follow it, as in 「ダメージを」 or 「できません。」.
  std::vector<LineStart> LineStarts(std::u32string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace cd

/*
 * Measures and rasterises letters with FreeType and finds line starts with ICU. Fonts checks at
 * construction that the files exist, but State opens each face and break iterator at its first use
 * and keeps it. Advances are cached per file, while Rasterize does its work anew on every call.
 */
#include "engine/ui/fonts.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <unicode/brkiter.h>

namespace cd {
namespace {

struct FontFile {
  std::string_view path;
  std::string_view package;
};

// In the order of Font, then the icons. The first face of each collection is the Japanese one.
constexpr std::array<FontFile, 4> kFiles{{
    {"opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk"},
    {"opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"},
    {"opentype/noto/NotoSerifCJK-Bold.ttc", "fonts-noto-cjk"},
    {"truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf", "fonts-materialdesignicons-webfont"},
}};
// Must match the position of the icon font in `kFiles`.
constexpr std::size_t kIconFile = 3;
constexpr char32_t kFirstIcon = 0xF000;
constexpr char32_t kLastIcon = 0xF8FF;

// Icons come from the icon file whatever the font; otherwise the font's enum value is the index
// into `kFiles`.
std::size_t FileOf(Font font, char32_t letter) {
  return letter >= kFirstIcon && letter <= kLastIcon ? kIconFile : static_cast<std::size_t>(font);
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

[[noreturn]] void ThrowMissing(const std::filesystem::path& directory, const FontFile& file) {
  throw std::runtime_error(
      fmt::format("The font {} is missing: install the package {}.", (directory / file.path).string(), file.package));
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{.size{source.width, source.rows}, .bearing{glyph.left, glyph.top}};
  for (int row = 0; row < bitmap.size.y; ++row) {
    // Rows in the source lie `pitch` bytes apart, which may be more than the width, so each is
    // copied without its padding.
    const std::uint8_t* line = source.buffer + std::ptrdiff_t{row} * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), line, line + source.width);
  }
  return bitmap;
}

}  // namespace

// Everything is opened at its first use, so that a run that draws no text pays nothing.
struct Fonts::State {
  // Frees the faces along with the library, so they need no release of their own. With no library
  // opened, FreeType just returns an error.
  ~State() { FT_Done_FreeType(library); }

  FT_Face Face(std::size_t file) {
    if (faces[file]) return faces[file];
    if (!library) FT_Init_FreeType(&library);
    if (FT_New_Face(library, (directory / kFiles[file].path).c_str(), 0, &faces[file]) != 0) {
      ThrowMissing(directory, kFiles[file]);
    }
    return faces[file];
  }

  /// Breaks by letter, or with `phrases`, only between phrases, which ICU finds with its dictionary of Japanese.
  icu::BreakIterator& Breaker(bool phrases) {
    // The flag is the index: 0 breaks by letter, 1 by phrase.
    std::unique_ptr<icu::BreakIterator>& breaker = breakers[phrases];
    if (breaker) return *breaker;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(phrases ? "ja@lb=strict;lw=phrase" : "ja@lb=strict");
    breaker.reset(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no line-breaking rules for Japanese.");
    return *breaker;
  }

  std::filesystem::path directory;
  FT_Library library = nullptr;
  std::array<FT_Face, kFiles.size()> faces{};
  std::array<std::unordered_map<char32_t, float>, kFiles.size()> advances;
  std::array<std::unique_ptr<icu::BreakIterator>, 2> breakers;
};

Fonts::Fonts(Engine&, const std::filesystem::path& directory) : state_(std::make_unique<State>()) {
  state_->directory = directory;
  // Reports a missing font when the system is made rather than at the first text that needs it.
  for (const FontFile& file : kFiles) {
    if (!std::filesystem::exists(directory / file.path)) ThrowMissing(directory, file);
  }
}

Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t letter) {
  const std::size_t file = FileOf(font, letter);
  if (const auto known = state_->advances[file].find(letter); known != state_->advances[file].end()) {
    return known->second;
  }
  FT_Face face = state_->Face(file);
  FT_Fixed units = 0;
  // Unscaled units divided by the em give an advance for size 1: 500 of 1000 units is 0.5, so 10
  // pixels at size 20. A letter the face lacks gets the advance of glyph 0.
  FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &units);
  return state_->advances[file][letter] = static_cast<float>(units) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterize(Font font, char32_t letter, float pixel_size, float stroke) {
  FT_Face face = state_->Face(FileOf(font, letter));
  FT_Glyph glyph = nullptr;
  // With both resolutions 0, FreeType assumes 72 dpi, where a point is a pixel. Embedded bitmaps
  // are refused because the stroker needs an outline.
  if (FT_Set_Char_Size(face, 0, ToFixed(pixel_size), 0, 0) != 0 ||
      FT_Load_Char(face, letter, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (stroke > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(state_->library, &stroker);
    // The stroke is a radius: the letter grows by that much on every side.
    FT_Stroker_Set(stroker, ToFixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces `glyph` with the stroked one and frees the old.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }
  GlyphBitmap bitmap;
  // On success the outline is freed and `glyph` becomes the bitmap; on failure it stays the
  // outline. Either way there is exactly one glyph to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

std::vector<LineStart> Fonts::LineStarts(std::u32string_view text) {
  icu::UnicodeString units;
  // ICU counts in UTF-16 units. The iterator refers to this string, so it must live through both
  // passes.
  for (const char32_t letter : text) units.append(static_cast<UChar32>(letter));

  std::vector<LineStart> starts(text.size(), LineStart::Never);
  // The letter pass runs first and the phrase pass upgrades some of its marks. With breaks before
  // letters 1 and 2, and a phrase starting at 2, the result is Never, WithinPhrase, Phrase.
  for (const bool phrases : {false, true}) {
    icu::BreakIterator& breaker = state_->Breaker(phrases);
    breaker.setText(units);
    const LineStart kind = phrases ? LineStart::Phrase : LineStart::WithinPhrase;
    // Skips the boundary at 0, so the first letter stays Never.
    int boundary = breaker.next();
    int offset = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A phrase never begins where the strict rules forbid a line to.
      if (offset == boundary) {
        if (starts[i] != LineStart::Never || !phrases) starts[i] = kind;
        boundary = breaker.next();
      }
      // Keeps `offset` in ICU's units: a letter beyond U+FFFF takes two, so the index alone would
      // drift from the boundaries.
      offset += U16_LENGTH(text[i]);
    }
  }
  return starts;
}

}  // namespace cd

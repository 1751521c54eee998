/*
 * Turns text and icon names into vector paths through FreeType. Outlines come back in units of one
 * em with y pointing down, starting at the origin, so the caller scales them to size. Text and
 * Motif take the same lock, since loading a glyph overwrites the slot its face keeps.
 */
#include "content/pictures/fonts.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include FT_OUTLINE_H

namespace cd::content {
namespace {

constexpr std::pair<const char*, const char*> kFontFiles[] = {
    {"serif", CD_SERIF_FONT}, {"sans", CD_SANS_FONT}, {"pictographs", CD_PICTOGRAPH_FONT}, {"icons", CD_ICON_FONT}};

FT_Library OpenLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot be started");
  return library;
}

Point ToPoint(const FT_Vector* vector) { return {vector->x, vector->y}; }
Contour& LastContour(void* path) { return static_cast<Path*>(path)->back(); }

// FreeType treats a nonzero result as a failure, so each callback ends in 0. A move starts a new
// contour, and the other callbacks extend the last one.
constexpr FT_Outline_Funcs kTracer = {
    .move_to = [](const FT_Vector* to, void* path) { return static_cast<Path*>(path)->push_back({ToPoint(to)}), 0; },
    .line_to = [](const FT_Vector* to, void* path) { return LastContour(path).LineTo(ToPoint(to)), 0; },
    .conic_to = [](const FT_Vector* control, const FT_Vector* to,
                   void* path) { return LastContour(path).QuadraticTo(ToPoint(control), ToPoint(to)), 0; },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
          return LastContour(path).curves.push_back({ToPoint(first), ToPoint(second), ToPoint(to)}), 0;
        },
};

/// Appends the glyph at `pen`, and moves the pen on.
void AddGlyph(Path& path, double& pen, FT_Face face, FT_UInt glyph, std::string_view wanted) {
  // Index 0 is FreeType's answer for a missing glyph. Loading without scale keeps the outline in
  // the font's own units.
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
    throw std::runtime_error(fmt::format("{} lacks a glyph for \"{}\"", face->family_name, wanted));
  }
  Path outline;
  FT_Outline_Decompose(&face->glyph->outline, &kTracer, &outline);
  // With 1000 units to the em, an advance of 600 moves the pen by 0.6. The y scale is negative
  // because fonts point y up and Cairo points it down.
  const double unit = 1.0 / face->units_per_EM;
  std::ranges::move(Transformed(std::move(outline), {unit, -unit}, {pen, 0}), std::back_inserter(path));
  pen += static_cast<double>(face->glyph->advance.x) * unit;
}

}  // namespace

Fonts::Fonts() : library_(OpenLibrary(), FT_Done_FreeType) {
  for (const auto& [name, file] : kFontFiles) {
    if (FT_New_Face(library_.get(), file, 0, &faces_[name]) != 0) {
      throw std::runtime_error(fmt::format("{}: cannot be read as a font", file));
    }
  }
}

Path Fonts::Text(const std::string& face, std::string_view text) const {
  const auto font = faces_.find(face);
  if (font == faces_.end()) throw std::runtime_error(fmt::format("there is no face \"{}\"", face));
  const std::scoped_lock lock(mutex_);
  Path path;
  double pen = 0;
  for (std::ptrdiff_t at = 0; at < std::ssize(text);) {
    UChar32 character = 0;
    // This moves `at` past a whole UTF-8 character, which may be several bytes, so the loop has no
    // step of its own.
    U8_NEXT(text.data(), at, std::ssize(text), character);
    AddGlyph(path, pen, font->second, FT_Get_Char_Index(font->second, character), text);
  }
  return path;
}

Path Fonts::Motif(const std::string& motif) const {
  // A motif that starts with a byte outside ASCII is drawn as a pictograph; any other is the name
  // of a glyph in the icon font. Text locks for itself, so it is called before the lock here. The
  // motif must not be empty, as its first byte is read.
  if (!U8_IS_SINGLE(motif.front())) return Text("pictographs", motif);
  const std::scoped_lock lock(mutex_);
  FT_Face icons = faces_.at("icons");
  Path path;
  double pen = 0;
  AddGlyph(path, pen, icons, FT_Get_Name_Index(icons, motif.c_str()), motif);
  return path;
}

}  // namespace cd::content

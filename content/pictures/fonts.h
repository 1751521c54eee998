// The installed fonts, as a source of outlines for lettering and motifs.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "content/pictures/path.h"

namespace cd::content {

/// Outlines are one unit to the em, with y down. A missing glyph throws. Safe to share between threads.
class Fonts {
 public:
  Fonts();

  /// A line of text in the face "serif" or "sans".
  Path Text(const std::string& face, std::string_view text) const;
  /// A pictograph given as its character, or a plain icon given by its name.
  Path Motif(const std::string& motif) const;

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_;
  std::map<std::string, FT_Face> faces_;  // Owned by the library.
  mutable std::mutex mutex_;
};

}  // namespace cd::content

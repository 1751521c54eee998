// The letters that have been drawn lately, packed in rows on one texture.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace cd {

class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;

  struct Entry {
    glm::ivec2 corner;
    glm::ivec2 size;
    glm::ivec2 bearing;
  };

  /// Null when there is no room left; `Reset` makes room, once what uses the texture has been drawn.
  const Entry* Find(Fonts& fonts, Font font, char32_t letter, int pixel_size, float stroke);
  void Reset() { *this = {}; }

  const Texture& texture() const { return *texture_; }

 private:
  TexturePtr texture_ = Texture::FromPixels(kSide, kSide, {}, Texture::Format::Coverage);
  std::map<std::tuple<Font, char32_t, int, float>, Entry> entries_;
  glm::ivec2 pen_{1};
  int row_height_ = 0;
};

}  // namespace cd

/*
 * Prints a string into a texture on the CPU and shows it on an unlit, translucent quad. Each
 * `SetText` prints a new picture and replaces the mesh of the node's one renderer, which is added
 * if there is none.
 */
#include "engine/ui/text_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_layout.h"

namespace cd {
namespace {

constexpr float kPixelSize = 48;
constexpr float kStroke = 3;
// Room for the stroke, which reaches beyond the laid-out extent.
constexpr int kMargin = 8;

/// The outline makes a pixel opaque, and the letter then makes it white.
TexturePtr Print(Fonts& fonts, const std::string& text) {
  const TextFormat format{
      .font = Font::Bold, .size = kPixelSize, .align = Align::TopLeft, .wrap = false, .shrink = false};
  // The empty box does no harm: wrapping and shrinking are off, and top-left alignment ignores its
  // size.
  const TextLayout layout = LayOutText(fonts, text, format, Vec2(0));
  const glm::ivec2 size = glm::ivec2(layout.extent) + 2 * kMargin;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  const auto stamp = [&](const PlacedLetter& letter, float stroke, int first_channel, int channels) {
    const GlyphBitmap glyph = fonts.Rasterize(format.font, letter.code, kPixelSize, stroke);
    // The pen's y runs down but the bearing's runs up, hence the minus.
    const glm::ivec2 corner = glm::ivec2(letter.pen) + glm::ivec2(glyph.bearing.x, -glyph.bearing.y) + kMargin;
    for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
      const glm::ivec2 at = corner + glm::ivec2(i % glyph.size.x, i / glyph.size.x);
      if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
      for (std::uint8_t& value : std::span(pixels).subspan((at.y * size.x + at.x) * 4 + first_channel, channels)) {
        // Neighbouring glyphs may overlap, and the maximum keeps one from erasing the other.
        value = std::max(value, glyph.coverage[i]);
      }
    }
  };
  for (const PlacedLetter& letter : layout.letters) {
    stamp(letter, kStroke, 3, 1);
    stamp(letter, 0, 0, 3);
  }
  return Texture::FromPixels(size.x, size.y, std::move(pixels));
}

}  // namespace

void TextMesh::SetText(std::string text) {
  text_ = std::move(text);
  const TexturePtr picture = Print(engine().Get<Fonts>(), text_);
  MeshRenderer* renderer = node().Get<MeshRenderer>();
  if (!renderer) renderer = &node().Add<MeshRenderer>();
  // `height_` is the size of the font, not of the picture: at 0.5, a picture 240 pixels wide makes
  // a quad 2.5 wide.
  renderer->mesh = Mesh::Quad(Vec2(picture->width(), picture->height()) * height_ / kPixelSize,
                              {.color = color_, .texture = picture, .mode = Material::Mode::Translucent, .lit = false});
}

}  // namespace cd

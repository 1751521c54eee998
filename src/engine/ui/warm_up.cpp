#include "engine/ui/warm_up.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace cd {
namespace {

constexpr Vec3 kInSight{0.0f, 0.0f, 5.0f};
/// A few pixels in the middle of the screen.
constexpr Vec2 kSpeck{0.05f, 0.05f};
constexpr std::size_t kPngRoom = 1 << 16;
/// A picture this wide is not mipmapped.
constexpr int kUnmipmappedWidth = Texture::kLargestMipmapped + 1;

/// The bytes of a PNG of clear pixels, so that its picture is made as the content's are.
std::string ClearPng(int width, int height) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::string bytes(kPngRoom, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!out) return {};
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), out, 0) == 0;
  bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
  SDL_RWclose(out);
  return bytes;
}

/// One texture of each kind that the renderer tells apart: mipmapped or not, sides that are powers of two or not.
std::vector<TexturePtr> PictureKinds() {
  std::vector<TexturePtr> kinds = {Texture::FromPixels(2, 2)};
  for (const glm::ivec2 size : {glm::ivec2(8, 8), glm::ivec2(6, 6), glm::ivec2(kUnmipmappedWidth, 2)}) {
    if (TexturePtr picture = Texture::FromEncoded(ClearPng(size.x, size.y))) kinds.push_back(std::move(picture));
  }
  return kinds;
}

/// A camera of its own layer, and meshes of every program and mode with each kind of texture. A view with something
/// solid is smoothed, over its backdrop or over what lies behind; one without is drawn straight into the window. Each
/// covers the screen, so that the pictures in which it is smoothed are made at their full size here too.
void AddView(Node& parent, int layer, std::optional<Color> backdrop, bool solids,
             std::span<const TexturePtr> pictures) {
  Node& view = parent.AddChild("WarmUpView");
  view.layer = layer;
  Camera& camera = view.Add<Camera>();
  camera.clear_color = backdrop;
  camera.culling_mask = LayerBit(layer);

  std::vector<TexturePtr> textures(pictures.begin(), pictures.end());
  textures.push_back(nullptr);
  std::vector modes = {Material::Mode::Translucent};
  if (solids) modes.push_back(Material::Mode::Solid);
  for (const bool lit : {false, true}) {
    for (const Material::Mode mode : modes) {
      for (const TexturePtr& texture : textures) {
        const Material material{.texture = texture, .mode = mode, .lit = lit, .double_sided = true, .outline = 0.1f};
        view.AddChild().Add<MeshRenderer>(Mesh::Quad(kSpeck, material, kInSight));
      }
    }
  }
  Node& sparks = view.AddChild();
  sparks.SetLocalPosition(kInSight);
  sparks.Add<ParticleSystem>(Emitter{.burst = 1, .life = {1.0f}});
}

}  // namespace

void AddWarmUp(Node& parent) {
  const std::vector<TexturePtr> pictures = PictureKinds();
  AddView(parent, kWarmUpBackdropLayer, Color(0, 0, 0, 1), true, pictures);
  AddView(parent, kWarmUpOverLayer, std::nullopt, true, pictures);
  AddView(parent, kWarmUpStraightLayer, std::nullopt, false, pictures);

  // Shapes of each kind, and pictures plain and rounded, the letters' among them; then the black that covers it all.
  Node& sheet = parent.AddChild("WarmUpCanvas");
  sheet.Add<Canvas>(std::numeric_limits<float>::max());
  const Area speck(0, 0, 4, 4);
  for (const BoxStyle& style : {BoxStyle{.top = Color(1, 1, 1, 1)}, BoxStyle{.top = Color(1, 1, 1, 1), .radius = 1}}) {
    sheet.AddChild().Add<Widget>(speck).node().Add<Box>(style);
  }
  std::vector<TexturePtr> letters(pictures.begin(), pictures.end());
  letters.push_back(Texture::FromPixels(2, 2, {}, Texture::Format::Coverage));
  for (const float radius : {0.0f, 1.0f}) {
    for (const TexturePtr& picture : letters) {
      sheet.AddChild().Add<Widget>(speck).node().Add<Image>(picture, Image::Fit::Stretch).radius = radius;
    }
  }
  sheet.AddChild().Add<Widget>().node().Add<Box>(BoxStyle{.top = Color(0, 0, 0, 1)});
}

}  // namespace cd

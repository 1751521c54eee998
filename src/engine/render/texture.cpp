/*
 * Holds pictures on the CPU side until Bind, which creates the OpenGL texture and fills it or
 * sends the rows changed since. A texture has either `pixels_`, from FromPixels and open to
 * Update, or `encoded_`, the file's bytes, of which FromEncoded reads no more than the size.
 * Encoded pictures go through DecodeLevels, on a worker after DecodeAhead or else inside Upload.
 * Colours are premultiplied before they are averaged or uploaded.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace cd {
namespace {

constexpr int kLargestSide = 4096;
/// Decoding a picture of this many pixels takes about half a millisecond; a smaller one is decoded where it is drawn,
/// which spares it the trip to a worker.
constexpr int kDecodedAside = 128 * 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes 0x01 0x2C give 300. The cast matters where `char` is signed: a byte above 0x7F would
// otherwise fill the upper bits with ones.
unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  unsigned value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<glm::uvec2> PngSize(std::string_view bytes) {
  // The width follows the 8-byte signature and the first chunk's 4-byte length and 4-byte type;
  // the height comes right after it.
  constexpr std::size_t kWidthAt = 16;
  if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < kWidthAt + 8) return std::nullopt;
  return glm::uvec2(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kWidthAt + 4, 4));
}

std::optional<glm::uvec2> JpegSize(std::string_view bytes) {
  constexpr unsigned kBaselineFrame = 0xFFC0;
  constexpr unsigned kProgressiveFrame = 0xFFC2;
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  // Each segment is a marker and a length; a frame's goes on with the precision, the height and the width.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    // The length counts its own two bytes but not the marker's, so a length of 16 puts the next
    // marker 18 bytes on. Even a length of 0 moves on by two, so the scan ends.
    const unsigned marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return glm::uvec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
  }
  return std::nullopt;
}

void Premultiply(std::span<std::uint8_t> rgba) {
  for (std::size_t at = 0; at + 4 <= rgba.size(); at += 4) {
    const unsigned alpha = rgba[at + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    for (std::uint8_t& channel : rgba.subspan(at, 3))
      channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  }
}

std::vector<std::uint8_t> Decode(std::string_view bytes, int width, int height) {
  // The decoders set themselves up at their first use, which is not safe to race.
  static std::once_flag loaders;
  std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
  // Starts as transparent black, so each early return below still gives a buffer of the full size
  // that Halved and Upload read.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
  const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                     SDL_FreeSurface);
  // The size came from the header alone; a decoded surface of another size would make the copy
  // below run past its pixels.
  if (!file || file->w != width || file->h != height) return pixels;
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return pixels;
  std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels), pixels.size(), pixels.data());
  Premultiply(pixels);
  return pixels;
}

/// The size of the mipmap level below one of `size`.
glm::ivec2 LevelBelow(glm::ivec2 size) { return glm::max(size / 2, glm::ivec2(1)); }

glm::ivec2 LevelsBelow(glm::ivec2 size, int levels) {
  for (int level = 0; level < levels; ++level) size = LevelBelow(size);
  return size;
}

/// The next mipmap level: each pixel the mean of the two by two below it, or of the one or two left at an odd edge.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> rgba, int width, int height) {
  const glm::ivec2 half_size = LevelBelow({width, height});
  std::vector<std::uint8_t> half(static_cast<std::size_t>(half_size.x * half_size.y) * 4);
  for (int y = 0; y < half_size.y; ++y) {
    // The clamps matter for a side of 1, whose single row or column counts twice. A height of 5
    // halves to 2 and reads rows 0 to 3.
    const std::size_t top = static_cast<std::size_t>(std::min(2 * y, height - 1)) * width;
    const std::size_t bottom = static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width;
    for (int x = 0; x < half_size.x; ++x) {
      const std::size_t left = std::min(2 * x, width - 1);
      const std::size_t right = std::min(2 * x + 1, width - 1);
      for (std::size_t channel = 0; channel < 4; ++channel) {
        // Since colours are premultiplied, transparent pixels add no colour to the mean. The 2
        // added below rounds it: a sum of 10 gives 3.
        const unsigned sum = rgba[(top + left) * 4 + channel] + rgba[(top + right) * 4 + channel] +
                             rgba[(bottom + left) * 4 + channel] + rgba[(bottom + right) * 4 + channel];
        half[(static_cast<std::size_t>(y) * half_size.x + x) * 4 + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

/// The decoded picture without its `left_out` largest levels and, when `mipmapped`, every smaller level down to one
/// pixel. Made here rather than by the driver, which on a software renderer spends about a millisecond on each
/// picture's levels however small it is.
std::vector<std::vector<std::uint8_t>> DecodeLevels(std::string_view bytes, glm::ivec2 size, int left_out,
                                                    bool mipmapped) {
  std::vector<std::vector<std::uint8_t>> levels = {Decode(bytes, size.x, size.y)};
  // Each level left out replaces the one before, so one buffer remains. A 512 by 256 picture with
  // one left out starts at 256 by 128 and, when mipmapped, has 9 levels.
  for (int level = 0; level < left_out; ++level, size = LevelBelow(size)) {
    levels.back() = Halved(levels.back(), size.x, size.y);
  }
  for (; mipmapped && size != glm::ivec2(1); size = LevelBelow(size)) {
    levels.push_back(Halved(levels.back(), size.x, size.y));
  }
  return levels;
}

}  // namespace

TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels, Format format) {
  TexturePtr texture(new Texture(width, height, format));
  // Premultiplying comes before the resize, which drops surplus bytes and fills missing ones with
  // zero, so Upload finds exactly the bytes it reads.
  if (format == Format::Rgba) Premultiply(pixels);
  pixels.resize(static_cast<std::size_t>(width * height * texture->pixel_bytes()));
  texture->pixels_ = std::move(pixels);
  return texture;
}

TexturePtr Texture::FromEncoded(std::string bytes) {
  const auto size = PngSize(bytes).or_else([&] { return JpegSize(bytes); });
  // The limit is checked before the sizes become `int`, and keeps width * height * 4 well within
  // one.
  if (!size || std::min(size->x, size->y) == 0 || std::max(size->x, size->y) > kLargestSide) return nullptr;
  TexturePtr texture(new Texture(static_cast<int>(size->x), static_cast<int>(size->y), Format::Rgba));
  texture->encoded_ = std::make_shared<const std::string>(std::move(bytes));
  return texture;
}

glm::ivec2 Texture::kept_size() const { return LevelsBelow({width_, height_}, left_out_); }

// Counts from the kept size, so the result can go straight to Reduced. For 1024 by 512 and a place
// of 200 by 100, 512 by 256 and 256 by 128 still cover it and 128 by 64 does not: 2.
int Texture::LevelsAbove(Vec2 place) const {
  if (!encoded_ || place.x <= 0 || place.y <= 0) return 0;
  int levels = 0;
  for (glm::ivec2 size = kept_size();
       size != glm::ivec2(1) && glm::all(glm::greaterThanEqual(Vec2(LevelBelow(size)), place));
       size = LevelBelow(size)) {
    ++levels;
  }
  return levels;
}

TexturePtr Texture::Reduced(int levels) const {
  if (!encoded_) return nullptr;
  // The new picture keeps the file's full size for layout, and `left_out_` adds up over repeated
  // reductions.
  TexturePtr texture(new Texture(width_, height_, format_));
  texture->encoded_ = encoded_;
  texture->left_out_ = left_out_ + levels;
  return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const auto row_bytes = static_cast<std::size_t>(width * pixel_bytes());
  const PixelRect region{x, y, width, height};
  // A region reaching past an edge is ignored whole, not clipped.
  if (region.empty() || Intersect(region, {0, 0, width_, height_}) != region) return;
  if (pixels_.empty() || pixels.size() < row_bytes * height) return;

  for (int row = 0; row < height; ++row) {
    const auto target = std::span(pixels_).subspan(((y + row) * width_ + x) * pixel_bytes(), row_bytes);
    std::ranges::copy(pixels.subspan(row * row_bytes, row_bytes), target.begin());
    // Just the new bytes are premultiplied; a second pass over old ones would darken them.
    if (format_ == Format::Rgba) Premultiply(target);
  }
  // The changed rows form one band, empty when top is not below bottom. Rows 0 to 9 and then 50 to
  // 59 make a band of 0 to 60, sent whole.
  changed_top_ = changed_top_ < changed_bottom_ ? std::min(changed_top_, y) : y;
  changed_bottom_ = std::max(changed_bottom_, y + height);
}

void Texture::DecodeAhead(Workers& workers) {
  if (!encoded_ || decoding_.valid() || object_.name() != 0 || width_ * height_ < kDecodedAside) return;
  // The work holds its own share of the bytes and copies of the numbers, nothing of `this`, so the
  // texture may go while it runs.
  decoding_ = workers.Run([bytes = encoded_, size = glm::ivec2(width_, height_), left_out = left_out_,
                           mipmapped = mipmapped()] { return DecodeLevels(*bytes, size, left_out, mipmapped); });
}

// Decoding and the filter in Upload must both follow this: a mipmap filter on a texture without
// all its levels samples as black. It goes by the file's size, not the kept one.
bool Texture::mipmapped() const { return encoded_ && std::max(width_, height_) <= kLargestMipmapped; }

Texture::Levels Texture::DecodeHere() const {
  return DecodeLevels(*encoded_, {width_, height_}, left_out_, mipmapped());
}

void Texture::Bind(Gpu& gpu) const {
  const bool fresh = object_.Ensure(gpu, GpuObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, object_.name());
  if (fresh) {
    Upload();
  } else if (changed_top_ < changed_bottom_) {
    UploadChangedRows();
  }
  // Cleared after a full upload too, as that already took the changed rows.
  changed_top_ = changed_bottom_ = 0;
}

void Texture::Upload() const {
  const bool rgba = format_ == Format::Rgba;
  if (!encoded_) {
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width_, height_, 0, rgba ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, pixels_.data());
  } else {
    // The levels are freed once uploaded and the encoded bytes stay, so a texture that has to be
    // made again is decoded again.
    const Levels levels = decoding_.valid() ? decoding_.Take() : DecodeHere();
    glm::ivec2 size = kept_size();
    for (std::size_t level = 0; level < levels.size(); ++level, size = LevelBelow(size)) {
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   levels[level].data());
    }
  }

  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (rgba) return;
  // Red copied into the other channels makes premultiplied white: a coverage of 255 samples as 1
  // in all four, and 0 as nothing.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Texture::UploadChangedRows() const {
  // Whole rows are sent, so the source is one unbroken run of `pixels_`, starting at the first
  // changed row.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed_top_, width_, changed_bottom_ - changed_top_,
                  format_ == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  &pixels_[changed_top_ * width_ * pixel_bytes()]);
}

}  // namespace cd

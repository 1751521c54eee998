// A picture that can be drawn. It is uploaded at its first draw, so a run that draws nothing pays nothing. A picture
// from a file is decoded then too, unless it was handed to the workers to be decoded ahead, as one about to be shown
// is: its first draw then takes what they made, waits for the rest, or decodes it itself when no worker has begun.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/gpu.h"

namespace cd {

/// Rows run top to bottom, and texture coordinate (0, 0) is the top left. A shader samples premultiplied alpha.
class Texture {
 public:
  enum class Format {
    Rgba,      ///< Four bytes a pixel, handed in with straight alpha.
    Coverage,  ///< One byte a pixel; samples as white of that opacity.
  };

  /// No `pixels` makes a transparent texture, to be filled by `Update`.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> pixels = {},
                                             Format format = Format::Rgba);
  /// From the bytes of a PNG or JPEG file; null when they are neither. Damaged pixel data draws as nothing.
  static std::shared_ptr<Texture> FromEncoded(std::string bytes);

  /// A picture from a file with a side above this is a background, which is never drawn much below its size and is
  /// cheaper without mipmaps.
  static constexpr int kLargestMipmapped = 768;

  /// The picture's own size, whatever it keeps of it: what its drawing is laid out by.
  int width() const { return width_; }
  int height() const { return height_; }
  /// The size of the largest level that it keeps.
  glm::ivec2 kept_size() const;

  /// Replaces a region (`y` from the top) of a texture made by `FromPixels` with tightly packed `pixels`.
  void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  /// Hands the decoding of a large picture from `FromEncoded` to the workers, for one about to be shown. A small one,
  /// or one decoded or uploaded already, is left as it is. Dropping the picture drops the work and waits for nothing.
  void DecodeAhead(Workers& workers);
  /// Whether a decode started ahead holds the pixels for the first draw; they take their room until then.
  bool decoded_ahead() const { return decoding_.valid(); }

  /// How many of the largest mipmap levels a place of `place` design pixels can do without: each one whose next
  /// smaller level still covers the place on both sides. 0 for a picture that is not a file's, or a place of no size.
  int LevelsAbove(Vec2 place) const;
  /// The same picture without its `levels` largest levels, for a place that samples none of them: decoded from the
  /// same bytes, it takes a fraction of the memory. Null for a picture that is not a file's.
  std::shared_ptr<Texture> Reduced(int levels) const;

  /// Makes this the texture that the next draw samples, uploading whatever has changed.
  void Bind(Gpu& gpu) const;

 private:
  /// The pixels of each mipmap level, the largest first.
  using Levels = std::vector<std::vector<std::uint8_t>>;

  Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}

  int pixel_bytes() const { return format_ == Format::Rgba ? 4 : 1; }
  bool mipmapped() const;
  Levels DecodeHere() const;
  void Upload() const;
  void UploadChangedRows() const;

  int width_;
  int height_;
  Format format_;
  /// Shared with the pictures reduced from it and with the work that decodes them.
  std::shared_ptr<const std::string> encoded_;
  int left_out_ = 0;  ///< Levels of the file's picture that this one leaves out.
  std::vector<std::uint8_t> pixels_;
  mutable Job<Levels> decoding_;
  mutable GpuObject object_;
  mutable int changed_top_ = 0;
  mutable int changed_bottom_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace cd

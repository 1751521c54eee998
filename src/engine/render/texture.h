// A picture that can be drawn. It is decoded and uploaded at its first draw, so a run that draws nothing pays nothing.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

  int width() const { return width_; }
  int height() const { return height_; }

  /// Replaces a region (`y` from the top) of a texture made by `FromPixels` with tightly packed `pixels`.
  void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  /// Starts decoding a large picture from `FromEncoded` on a thread of its own, for one about to be shown: its first
  /// draw then waits only for what is left. A small one, or one decoded or uploaded already, is left as it is.
  void DecodeAhead();
  /// Whether a decode started ahead holds the pixels for the first draw; they take their room until then.
  bool decoded_ahead() const { return decoding_.valid(); }

  /// Makes this the texture that the next draw samples, uploading whatever has changed.
  void Bind(Gpu& gpu) const;

 private:
  /// The pixels of each mipmap level, the largest first.
  using Levels = std::vector<std::vector<std::uint8_t>>;

  Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}

  int pixel_bytes() const { return format_ == Format::Rgba ? 4 : 1; }
  bool mipmapped() const;
  void Upload() const;
  void UploadChangedRows() const;

  int width_;
  int height_;
  Format format_;
  std::string encoded_;
  std::vector<std::uint8_t> pixels_;
  mutable std::future<Levels> decoding_;
  mutable GpuObject object_;
  mutable int changed_top_ = 0;
  mutable int changed_bottom_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace cd

// The surface that the game is drawn on: a resizable window or an offscreen one, with the design area letterboxed in
// it.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu.h"

struct SDL_Window;

namespace cd {

/// The largest rectangle of the design area's shape that fits in the middle of `size` pixels.
PixelRect Letterbox(glm::ivec2 size);

/// Pixels read back from a window: opaque RGBA, rows top to bottom.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool SavePng(const std::filesystem::path& file) const;
};

class Window {
 public:
  using Result = std::expected<std::unique_ptr<Window>, std::string>;

  static constexpr glm::ivec2 kDesignSize{kDesignWidth, kDesignHeight};

  /// A window that fits the screen. The error is one line for the player, such as that there is no display.
  static Result Open(const std::string& title);
  /// Needs no display.
  static Result Offscreen(glm::ivec2 size = kDesignSize);
  ~Window();

  /// Makes this window's context the current one.
  Gpu& gpu();
  /// In pixels.
  glm::ivec2 size() const;
  /// From the coordinates of SDL's mouse events to design pixels, y up. Points on the bars lie outside the design area.
  Vec2 ToDesign(Vec2 window_point) const;

  /// Shows what was drawn. It does not wait for the display.
  void Present();
  /// What was drawn since the last `Present`.
  Screenshot Capture();

 private:
  Window() = default;
  static Result Create(const std::string& title, glm::ivec2 size, std::uint32_t flags);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace cd

// The engine-wide system that draws a frame: `engine.Get<Renderer>()`. It touches OpenGL only inside `Draw`.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_pass.h"

namespace cd {

class Window;

class Renderer : public EngineSystem {
 public:
  explicit Renderer(Engine& engine) : engine_(engine) {}

  /// A pass adds itself when it is enabled and removes itself when it is disabled.
  void AddPass(RenderPass& pass);
  void RemovePass(RenderPass& pass);

  /// Draws every pass into the window's design area, on black. The caller presents it.
  void Draw(Window& window);
  /// Draws a frame and writes it as a PNG; false when the file cannot be written.
  bool SaveScreenshot(Window& window, const std::filesystem::path& file);

  /// Whether a frame has been drawn, so that work for the pictures to come is worth doing ahead.
  bool drawing() const { return drawing_; }
  /// The window's pixels to a design pixel in the last frame drawn; 1 before the first.
  float pixel_scale() const { return pixel_scale_; }

 private:
  Engine& engine_;
  bool drawing_ = false;
  float pixel_scale_ = 1.0f;
  std::vector<RenderPass*> passes_;
};

}  // namespace cd

// One layer of the picture: a camera's view or a UI canvas.
#pragma once

#include "engine/render/gpu.h"

namespace cd {

struct DrawContext {
  Gpu& gpu;
  /// Where the design area lies in the window.
  PixelRect viewport;
  /// Window pixels to one design pixel.
  float scale;

  /// The window's pixels under a rectangle given by its corners in design pixels, y up.
  PixelRect ToPixels(Vec2 min, Vec2 max) const;
  /// The state in which a pass starts: the design area as viewport and clip, blending on, no depth test, no culling.
  void ResetState() const;
};

/// Drawn for as long as it is added to the `Renderer`.
class RenderPass {
 public:
  /// Passes are drawn from the lowest depth to the highest; equal ones in the order of their adding.
  virtual float pass_depth() const = 0;
  virtual void Draw(const DrawContext& context) = 0;

 protected:
  ~RenderPass() = default;
};

}  // namespace cd

/*
 * Turns design rectangles into window pixels and sets the state each pass starts from.
 */
#include "engine/render/render_pass.h"

namespace cd {

PixelRect DrawContext::ToPixels(Vec2 min, Vec2 max) const {
  // Rounding corners rather than sizes lets rectangles sharing an edge meet exactly.
  const glm::ivec2 low(glm::round(min * scale));
  const glm::ivec2 high(glm::round(max * scale));
  return {viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y};
}

void DrawContext::ResetState() const {
  gpu.SetViewport(viewport);
  gpu.SetClip(viewport);
  gpu.SetBlend(Blend::Over);
  gpu.SetDepth(Depth::Off);
  gpu.SetCull(Cull::None);
}

}  // namespace cd

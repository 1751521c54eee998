// The root of a tree of widgets: a 540 x 960 sheet, drawn among the cameras in the order of depth.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_pass.h"
#include "engine/ui/graphic.h"

namespace cd {

class Camera;

/// Its node stands at the world's origin. Of two canvases the one with the greater depth is on top, for touches too;
/// within one, later nodes are on top.
class Canvas final : public Widget, public RenderPass {
 public:
  explicit Canvas(float depth) : depth_(depth) {}

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  float pass_depth() const override { return depth_; }
  void Draw(const DrawContext& context) override;

 private:
  float depth_;
};

/// An engine-wide system: the canvases that are shown, from the lowest to the topmost.
struct Canvases : EngineSystem {
  explicit Canvases(Engine&) {}

  std::vector<Canvas*> shown;
};

/// Draws a camera's picture in its widget's rectangle, above the widgets before it and below those after it: for a
/// model on a panel, or a map. The camera no longer draws on its own.
class CameraView : public Graphic {
 public:
  explicit CameraView(Camera& camera);
  void Draw(Painter& painter, const Bounds& bounds) override;

 private:
  Handle<Camera> camera_;
};

}  // namespace cd

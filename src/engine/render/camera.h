// A view of the world along its node's +z. "Screen" points are design pixels, y up; "viewport" points run from 0 to 1.
#pragma once

#include <optional>

#include "engine/render/collider.h"
#include "engine/render/render_pass.h"
#include "engine/render/roster.h"

namespace cd {

/// Things take on `color` between these distances from the camera.
struct Fog {
  Color color;
  float start;
  float end;
};

class Camera;

/// What `Camera::WorldToScreenPoint` does, with the camera's placement and lens read once for many points. It holds
/// them as they were when it was made.
class ScreenProjector {
 public:
  explicit ScreenProjector(const Camera& camera);
  Vec3 operator()(Vec3 world) const;

 private:
  Quat inverse_;
  Vec3 eye_;
  Rect area_;
  /// Half the view's size at a distance of 1, or at any distance when it is orthographic.
  Vec2 half_size_;
  bool orthographic_;
};

/// While it is live it is drawn as a pass of its own. Disable one that is only drawn through `DrawInto`.
class Camera : public Component, public RenderPass {
 public:
  /// The z of these points is the distance in front of the camera.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  /// Draws the view into `target`, within the current clip, from inside another pass: this is how a model stands in a
  /// panel. It leaves the state as `DrawContext::ResetState` does, but with the clip it found.
  void DrawInto(const DrawContext& context, PixelRect target) const;

  void OnEnabled() override;
  void OnDisabled() override;
  float pass_depth() const override { return depth; }
  void Draw(const DrawContext& context) override;

  float depth = -1.0f;
  LayerMask culling_mask = kAllLayers;
  /// Its share of the design area, from the bottom left.
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
  /// Vertical, in degrees.
  float field_of_view = 60.0f;
  bool orthographic = false;
  /// Half the height of an orthographic view.
  float orthographic_size = 5.0f;
  float near_clip = 0.3f;
  float far_clip = 1000.0f;

  /// With none, what was drawn before shows behind the view.
  std::optional<Color> clear_color;
  Color ambient{0.54f, 0.52f, 0.6f};
  std::optional<Fog> fog;
  /// Draws the view in shades of grey.
  bool monotone = false;

 private:
  friend class ScreenProjector;

  Rect ScreenRect() const;
  /// Half the width and height of the view at a distance.
  Vec2 HalfSizeAt(float distance) const;
  Mat4 Projection(float aspect) const;
};

}  // namespace cd

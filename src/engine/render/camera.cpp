/*
 * Converts points between the world, the viewport and the design screen, and draws the camera's
 * view into a rectangle of pixels. The conversions rest on half the view's size at a depth:
 * dividing by it projects a point, and multiplying by it undoes that. Only the node's position and
 * rotation count, so the conjugate serves as the inverse. Enabling and disabling the camera add
 * and remove it as a pass of the renderer.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/render/view_painter.h"

namespace cd {

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  constexpr float kNearest = 1e-6f;
  const Vec3 local = glm::conjugate(node().rotation()) * (world - node().position());
  // A depth near zero is replaced only in the division, and the z returned is the true one. A
  // point behind the camera has a negative z and comes out mirrored, so callers have to look at z
  // before they use x and y.
  return {Vec2(local) / HalfSizeAt(std::abs(local.z) < kNearest ? kNearest : local.z) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return node().position() + node().rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ScreenProjector(*this)(world); }

ScreenProjector::ScreenProjector(const Camera& camera)
    : inverse_(glm::conjugate(camera.node().rotation())),
      eye_(camera.node().position()),
      area_(camera.ScreenRect()),
      half_size_(camera.HalfSizeAt(1.0f)),
      orthographic_(camera.orthographic) {}

Vec3 ScreenProjector::operator()(Vec3 world) const {
  constexpr float kNearest = 1e-6f;
  const Vec3 local = inverse_ * (world - eye_);
  // An orthographic view has one size at every depth, hence the factor of 1.
  const float distance = orthographic_ ? 1.0f : std::abs(local.z) < kNearest ? kNearest : local.z;
  const Vec2 point = Vec2(local) / (half_size_ * distance) / 2.0f + 0.5f;
  return {area_.x + point.x * area_.width, area_.y + point.y * area_.height, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect area = ScreenRect();
  return ViewportToWorldPoint({(point.x - area.x) / area.width, (point.y - area.y) / area.height, point.z});
}

// The ray starts on the near plane and not at the eye, so distances along it count from there.
Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, near_clip});
  return {origin, glm::normalize(ScreenToWorldPoint({point, far_clip}) - origin)};
}

void Camera::DrawInto(const DrawContext& context, PixelRect target) const {
  Gpu& gpu = context.gpu;
  const PixelRect outer_clip = gpu.clip();
  const PixelRect clip = Intersect(outer_clip, target);
  // Returns before any state is changed, so there is nothing to put back.
  if (clip.empty()) return;

  gpu.SetViewport(target);
  gpu.SetClip(clip);
  // The shape comes from the target's pixels and not from the camera's own viewport, so a view
  // drawn into a panel is not stretched.
  const View view(*this, Projection(static_cast<float>(target.width) / static_cast<float>(target.height)));
  gpu.Get<ViewPainter>().Paint(gpu, view);
  context.ResetState();
  gpu.SetClip(outer_clip);
}

void Camera::OnEnabled() { engine().Get<Renderer>().AddPass(*this); }

void Camera::OnDisabled() { engine().Get<Renderer>().RemovePass(*this); }

void Camera::Draw(const DrawContext& context) {
  const Rect area = ScreenRect();
  DrawInto(context, context.ToPixels({area.x, area.y}, {area.x + area.width, area.y + area.height}));
}

Rect Camera::ScreenRect() const {
  return {viewport.x * kDesignWidth, viewport.y * kDesignHeight, viewport.width * kDesignWidth,
          viewport.height * kDesignHeight};
}

Vec2 Camera::HalfSizeAt(float distance) const {
  const Rect area = ScreenRect();
  // A field of view of 60 degrees gives 10 * tan(30), about 5.77, at a distance of 10.
  const float half_height = orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2.0f);
  return {half_height * area.width / area.height, half_height};
}

Mat4 Camera::Projection(float aspect) const {
  // Left-handed, to look along +z, with clip depths from -1 to 1.
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
  const float half_width = orthographic_size * aspect;
  return glm::orthoLH_NO(-half_width, half_width, -orthographic_size, orthographic_size, near_clip, far_clip);
}

}  // namespace cd

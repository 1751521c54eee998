/*
 * Draws widget trees and keeps the list of shown canvases in depth order. The renderer calls a
 * canvas's Draw as one of its passes; DrawTree then walks parents before children, handing down
 * tint and clip. A CameraView interrupts that walk to place a camera's picture among the widgets.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"

namespace cd {
namespace {

/// How far a row's shadows and badges may reach beyond it.
constexpr float kOverhang = 32;

Color Shade(Widget::Look look) {
  switch (look) {
    case Widget::Look::Pressed: return {0.74f, 0.72f, 0.8f};
    case Widget::Look::Disabled: return {0.48f, 0.47f, 0.56f};
    default: return {};
  }
}

void DrawTree(Painter& painter, Node& node, Color tint, bool cull);

void DrawChildren(Painter& painter, const Node& node, Color tint, bool cull) {
  for (Node& child : node.children()) {
    // A nested canvas is skipped because it is a pass of its own and would be drawn twice.
    if (child.active() && !child.Get<Canvas>()) DrawTree(painter, child, tint, cull);
  }
}

void DrawTree(Painter& painter, Node& node, Color tint, bool cull) {
  const Widget* widget = node.Get<Widget>();
  if (!widget) return DrawChildren(painter, node, tint, false);
  tint = tint * Shade(widget->look).WithAlpha(widget->alpha);
  // Leaves out the whole subtree: nothing under a fully transparent widget or a culled row is
  // visited.
  if (tint.a <= 0 || (cull && widget->ScreenBounds().Grown(kOverhang).Intersection(painter.clip()).empty())) return;

  // Set for each widget anew, because the painter is shared and children leave their own values in
  // it.
  painter.transform = node.world_matrix();
  painter.tint = tint;
  for (const auto& component : node.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->enabled()) graphic->Draw(painter, widget->local_bounds());
  }

  if (widget->clips) {
    const Bounds outer = painter.clip();
    // Nested clips only ever narrow. The outer one is put back for the siblings that follow.
    painter.SetClip(outer.Intersection(widget->ScreenBounds()));
    DrawChildren(painter, node, tint, false);
    painter.SetClip(outer);
  } else {
    // The children of what a clipping widget holds are a list's rows.
    const Widget* holder = node.parent()->Get<Widget>();
    DrawChildren(painter, node, tint, holder && holder->clips);
  }
}

}  // namespace

void Canvas::OnCreated() {
  // Asked for now, so that a missing font is reported before the first frame.
  engine().Get<Fonts>();
  SetSize(kDesignSize);
}

void Canvas::OnEnabled() {
  engine().Get<PointerEvents>();
  engine().Get<Renderer>().AddPass(*this);
  std::vector<Canvas*>& shown = engine().Get<Canvases>().shown;
  // Inserts after canvases of equal depth, so among equals the one enabled last is on top.
  shown.insert(std::ranges::upper_bound(shown, depth_, {}, &Canvas::depth_), this);
}

void Canvas::OnDisabled() {
  engine().Get<Renderer>().RemovePass(*this);
  std::erase(engine().Get<Canvases>().shown, this);
}

void Canvas::Draw(const DrawContext& context) {
  Painter painter(context, engine().Get<Fonts>());
  DrawTree(painter, node(), {}, false);
}

// Disabled so that it does not also draw as a pass of its own.
CameraView::CameraView(Camera& camera) : camera_(camera) { camera.SetEnabled(false); }

void CameraView::Draw(Painter& painter, const Bounds& bounds) {
  // The handle is empty once the camera is gone.
  if (!camera_) return;
  const Bounds screen = painter.ToScreen(bounds);
  // Widgets batched so far must reach the screen first, or they would land on top of the picture.
  painter.Flush();
  camera_->DrawInto(painter.context(), painter.context().ToPixels(screen.min, screen.max));
}

}  // namespace cd

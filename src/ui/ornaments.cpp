/*
 * Builds every decoration from tinted boxes: a thin box with a sideways gradient is a line, and a
 * turned one is a diamond. An ornament picks its drawer by its kind, while the wallpaper draws its
 * picture or, without one, two gradients and a lattice. Nothing is kept between frames, so a
 * drawing depends on the bounds, the colour and the kind or picture alone.
 */
#include "ui/ornaments.h"

#include <numbers>

#include "engine/ui/painter.h"
#include "ui/palette.h"

namespace cd {
namespace {

using namespace theme;

constexpr float kLine = 1.5f;
// The same gold at zero alpha, so that a line fades out without changing its hue.
constexpr Color kClearGold = kGold.WithAlpha(0);

/// `reach` is from the centre to a tip.
void DrawDiamond(Painter& painter, Vec2 center, float reach, const BoxStyle& style, Color tint) {
  const Mat4 upright = painter.transform;
  // The painter's transform is shared by whatever is drawn next, so it is put back after the box.
  painter.transform = glm::rotate(glm::translate(upright, Vec3(center, 0)), glm::radians(45.0f), Vec3(0, 0, 1));
  // A square's corner lies √2 times as far out as its side. A reach of 5 needs a box that extends
  // about 3.54 each way.
  painter.DrawBox(Bounds{}.Grown(reach / std::numbers::sqrt2_v<float>), style, tint);
  painter.transform = upright;
}

void DrawGem(Painter& painter, Vec2 center, float reach, Color tint) {
  DrawDiamond(painter, center, reach, {.top = kPaleGold, .bottom = kGold, .radius = 0.5f}, tint);
}

void DrawLine(Painter& painter, float left, float right, float y, Color from, Color to, Color tint) {
  painter.DrawBox({{left, y - kLine / 2}, {right, y + kLine / 2}}, {.top = from, .bottom = to, .sideways = true}, tint);
}

void DrawFrame(Painter& painter, const Bounds& bounds, Color tint) {
  painter.DrawBox(bounds.Grown(-7), {.top = kClearGold, .radius = 12, .border = 1, .border_top = kGold.WithAlpha(0.3f)},
                  tint);
  const Bounds corners = bounds.Grown(-16);
  for (const float x : {corners.min.x, corners.max.x}) {
    for (const float y : {corners.min.y, corners.max.y}) DrawGem(painter, {x, y}, 3.5f, tint);
  }
}

void DrawEdges(Painter& painter, const Bounds& bounds, Color tint) {
  // Moved in by half a line, 0.75, so that the whole thickness stays inside the bounds.
  for (const float y : {bounds.min.y + kLine / 2, bounds.max.y - kLine / 2}) {
    // A box blends just two colours, so the line that is bright in the middle takes two halves.
    DrawLine(painter, bounds.min.x, bounds.center().x, y, kDarkGold, kPaleGold, tint);
    DrawLine(painter, bounds.center().x, bounds.max.x, y, kPaleGold, kDarkGold, tint);
  }
}

void DrawRule(Painter& painter, const Bounds& bounds, Color tint) {
  const Vec2 middle = bounds.center();
  // The line stops 10 from the middle on both sides, which leaves a gap of 5 beside the gem's
  // tips.
  DrawLine(painter, bounds.min.x, middle.x - 10, middle.y, kClearGold, kGold, tint);
  DrawLine(painter, middle.x + 10, bounds.max.x, middle.y, kGold, kClearGold, tint);
  DrawGem(painter, middle, 5, tint);
}

void DrawSection(Painter& painter, const Bounds& bounds, Color tint) {
  DrawGem(painter, {bounds.min.x + 6, bounds.center().y}, 5, tint);
  DrawLine(painter, bounds.min.x, bounds.max.x, bounds.min.y, kGold.WithAlpha(0.6f), kClearGold, tint);
}

/// Scatters whole numbers over [0, 1), the same way in every frame.
float Scatter(int number) { return glm::fract(std::sin(static_cast<float>(number) * 12.9898f) * 437.585f); }

void DrawLattice(Painter& painter, const Bounds& bounds, Color tint) {
  constexpr float kPitch = 45;
  int number = 0;
  for (int row = 1; static_cast<float>(row) * kPitch < bounds.size().y; ++row) {
    // Odd rows start at column 2 and even ones at column 1, and both go on in steps of two, which
    // staggers the knots.
    for (int column = 1 + row % 2; static_cast<float>(column) * kPitch < bounds.size().x; column += 2) {
      const Vec2 knot = Vec2(bounds.min.x, bounds.max.y) + Vec2(column, -row) * kPitch;
      const BoxStyle outline{.top = kClearGold, .radius = 1, .border = 1, .border_top = kGold.WithAlpha(0.09f)};
      DrawDiamond(painter, knot, 13, outline, tint);
      // The cube keeps most gems faint: a scattered 0.5 becomes 0.125 and gives an alpha of about
      // 0.10, not the 0.23 of a straight blend. The number follows the drawing order, so a knot
      // keeps its brightness as long as the size stays the same.
      DrawGem(painter, knot, 3, tint.WithAlpha(tint.a * Lerp(0.06f, 0.4f, std::pow(Scatter(++number), 3.0f))));
    }
  }
}

}  // namespace

void Ornament::Draw(Painter& painter, const Bounds& bounds) {
  // Indexed by `Kind`, so the order must match the enumerators and a new kind needs its drawer
  // here.
  constexpr std::array kDrawers{DrawFrame, DrawEdges, DrawRule, DrawSection};
  kDrawers[static_cast<std::size_t>(kind_)](painter, bounds, color);
}

void Wallpaper::Draw(Painter& painter, const Bounds& bounds) {
  if (sprite) return Image::Draw(painter, bounds);
  constexpr Color kDusk = Color::Hex(0x1f174a);
  const float horizon = bounds.center().y;
  // Both halves have the same dusk colour at the horizon, so no seam shows.
  painter.DrawBox({{bounds.min.x, horizon}, bounds.max}, {.top = kNight, .bottom = kDusk}, color);
  painter.DrawBox({bounds.min, {bounds.max.x, horizon}}, {.top = kDusk, .bottom = Color::Hex(0x3a1c48)}, color);
  DrawLattice(painter, bounds, color);
}

}  // namespace cd

/*
 * Turns each graphic's settings into painter calls. An image works out the rectangle it covers and
 * the part of the picture it shows, then cuts both to its fill; a gauge is two boxes, the bar over
 * its track.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"

namespace cd {
namespace {

void DrawSliced(Painter& painter, const Texture& picture, const Bounds& bounds, float slice, Color color) {
  // A slice of 20 in a widget 30 high gives margins of 15, so opposite borders meet instead of
  // overlapping.
  const Vec2 margin = glm::min(Vec2(slice), bounds.size() / 2.0f);
  const Vec2 uv_margin = slice / Vec2(picture.width(), picture.height());
  const std::array<Vec2, 4> cuts = {bounds.min, bounds.min + margin, bounds.max - margin, bounds.max};
  const std::array<Vec2, 4> uv = {Vec2(0), uv_margin, 1.0f - uv_margin, Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      painter.DrawPicture(picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                          {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
    }
  }
}

Bounds Scaled(const Bounds& bounds, Vec2 factor) {
  const Vec2 half_size = bounds.size() * factor / 2.0f;
  return {bounds.center() - half_size, bounds.center() + half_size};
}

}  // namespace

void Box::Draw(Painter& painter, const Bounds& bounds) { painter.DrawBox(bounds, style, color); }

void Image::Draw(Painter& painter, const Bounds& bounds) {
  if (!sprite || bounds.empty() || color.a <= 0) return;
  if (slice > 0) return DrawSliced(painter, *sprite, bounds, slice, color);

  const Vec2 stretch = bounds.size() / Vec2(sprite->width(), sprite->height());
  // A square picture in 200 by 100 has a stretch of (2, 1), so the factor (0.5, 1) shows it 100 by
  // 100.
  Bounds shown = fit == Fit::Contain ? Scaled(bounds, std::min(stretch.x, stretch.y) / stretch) : bounds;
  Bounds uv{Vec2(0), Vec2(1)};
  // The same picture under Cover keeps its full width and only the middle half of its height.
  if (fit == Fit::Cover) uv = Scaled(uv, stretch / std::max(stretch.x, stretch.y));

  const float share = std::clamp(fill_amount, 0.0f, 1.0f);
  if (fill == Fill::Radial && share < 1) return painter.DrawSector(*sprite, shown, share, color);
  const int axis = fill == Fill::Vertical ? 1 : 0;
  // Cutting the picture's part by the same share crops it instead of squeezing it.
  for (Bounds* cut : {&shown, &uv}) cut->max[axis] = Lerp(cut->min[axis], cut->max[axis], share);
  painter.DrawPicture(*sprite, shown, uv, color, radius);
}

void Gauge::Draw(Painter& painter, const Bounds& bounds) {
  const float radius = bounds.size().y / 2;
  painter.DrawBox(bounds, {.top = track, .radius = radius, .border = rim.a > 0 ? 1.0f : 0.0f, .border_top = rim}, {});
  // Written so that the NaN of 0 / 0 shows an empty gauge.
  if (!(fill_amount > 0)) return;
  // The inset is at most 2 and shrinks with the radius, so a thin gauge keeps a bar.
  Bounds bar = bounds.Grown(-std::min(2.0f, radius / 3));
  bar.max.x = Lerp(bar.min.x, bar.max.x, std::clamp(fill_amount, 0.0f, 1.0f));
  painter.DrawBox(bar, {.top = {}, .bottom = {0.72f, 0.72f, 0.72f}, .radius = radius, .gloss = 0.3f}, color);
}

}  // namespace cd

/*
 * Measures outlines and moves them, treating them as plain values.
 */
#include "content/pictures/path.h"

#include <limits>

namespace cd::content {

Box BoundsOf(const Path& path) {
  // The box starts inside out, so the first point sets both corners. A path without contours
  // leaves it that way, with min above max.
  constexpr double kFar = std::numeric_limits<double>::max();
  Box box{Point(kFar), Point(-kFar)};
  const auto include = [&](Point point) { box = {glm::min(box.min, point), glm::max(box.max, point)}; };
  for (const Contour& contour : path) {
    Point from = contour.start;
    include(from);
    for (const Curve& curve : contour.curves) {
      // A curve's middle stands for its bulge, which its control points would overstate.
      include((from + 3.0 * (curve.first_control + curve.second_control) + curve.end) / 8.0);
      include(from = curve.end);
    }
  }
  return box;
}

// Works on its own copy, so the caller's path stays as it was. A negative scale mirrors.
Path Transformed(Path path, Point scale, Point offset) {
  for (Contour& contour : path) {
    contour.start = contour.start * scale + offset;
    for (Curve& curve : contour.curves) {
      for (Point* point : {&curve.first_control, &curve.second_control, &curve.end}) *point = *point * scale + offset;
    }
  }
  return path;
}

}  // namespace cd::content

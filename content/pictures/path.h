// Outlines as plain values.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace cd::content {

using Point = glm::dvec2;

/// A cubic Bézier curve from the end of the one before it.
struct Curve {
  Point first_control;
  Point second_control;
  Point end;
};

struct Contour {
  Point start;
  std::vector<Curve> curves;
  bool closed = true;

  Point end() const { return curves.empty() ? start : curves.back().end; }
  void LineTo(Point to) { curves.push_back({end(), to, to}); }
  void QuadraticTo(Point control, Point to) {
    curves.push_back({glm::mix(end(), control, 2.0 / 3), glm::mix(to, control, 2.0 / 3), to});
  }
};

using Path = std::vector<Contour>;

struct Box {
  Point min;
  Point max;

  Point size() const { return max - min; }
  Point centre() const { return (min + max) / 2.0; }
};

Box BoundsOf(const Path& path);
/// Every point p becomes p * scale + offset.
Path Transformed(Path path, Point scale, Point offset);

}  // namespace cd::content

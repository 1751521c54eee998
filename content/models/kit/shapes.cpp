/*
 * Builds meshes from profiles, paths and flat outlines. Round solids are stacks of vertex rings:
 * AddRing appends one and JoinRings connects the last two, so the order of those calls decides
 * what is joined. Flat drawings lie in the xy plane facing +z, and Polygon cuts their outlines
 * into triangles. The builders lean on Mesh::AddTriangle to settle the winding and to drop
 * triangles that collapse.
 */
#include "content/models/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cd::content {
namespace {

constexpr glm::vec3 kFront{0, 0, 1};
/// Profile edges that meet at a smaller cosine than this keep a crease.
constexpr float kCrease = 0.35f;

glm::vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Positive when b points anticlockwise of a.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The unit normal on the right of the direction of travel; the points must differ. It faces
// outwards on an anticlockwise outline, and on a profile that climbs at positive x.
glm::vec2 RightOf(glm::vec2 from, glm::vec2 to) { return glm::normalize(glm::vec2(to.y - from.y, from.x - to.x)); }

Outline Scaled(Outline outline, float size) {
  for (glm::vec2& point : outline) point *= size;
  return outline;
}

Outline Anticlockwise(Outline outline) {
  float area = 0;
  // Sums twice the signed area, which is negative for a clockwise outline. IsEar and the walls of
  // Plate depend on the order this ensures.
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

/// Joins the last two rings of `sides` vertices.
void JoinRings(Mesh& mesh, int sides) {
  // Both rings must be the last ones added and have the same number of sides; the modulo closes
  // them into a loop.
  const int upper = static_cast<int>(mesh.vertices.size()) - sides;
  const int lower = upper - sides;
  for (int i = 0; i < sides; ++i) AddQuad(mesh, lower + i, lower + (i + 1) % sides, upper + (i + 1) % sides, upper + i);
}

void AddRing(Mesh& mesh, Paint paint, glm::vec2 point, glm::vec2 normal, int sides) {
  for (int i = 0; i < sides; ++i) {
    // The point is a radius and a height. The ring starts at +z and turns towards +x. At radius 0
    // the vertices coincide, but their number still matches for JoinRings.
    const glm::vec2 out = Heading(360.0f * i / sides);
    mesh.AddVertex({out.y * point.x, point.y, out.x * point.x}, {out.y * normal.x, normal.y, out.x * normal.x}, paint);
  }
}

// A corner can be cut off if it does not turn clockwise and no other remaining point lies in its
// triangle or on the edge.
bool IsEar(const Outline& points, const std::vector<int>& left, int a, int b, int c) {
  const auto inside = [&](int from, int to, int i) {
    return Cross(points[to] - points[from], points[i] - points[from]) >= 0;
  };
  return inside(a, b, c) && std::ranges::none_of(left, [&](int i) {
           return i != a && i != b && i != c && inside(a, b, i) && inside(b, c, i) && inside(c, a, i);
         });
}

int SidesFor(float radius) { return radius < 0.1f ? 6 : radius < 0.25f ? 8 : radius < 0.4f ? 12 : 14; }

}  // namespace

// Spins a profile of at least two points about the y axis. Listed from bottom to top it faces
// outwards.
Mesh Lathe(Paint paint, const Outline& profile, int sides) {
  Mesh mesh;
  const auto edge = [&](std::size_t i) { return RightOf(profile[i], profile[i + 1]); };
  AddRing(mesh, paint, profile[0], edge(0), sides);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const glm::vec2 below = edge(i - 1);
    const glm::vec2 above = i + 1 < profile.size() ? edge(i) : below;
    const bool creased = glm::dot(below, above) < kCrease;
    // At a crease the point gets two rings: one with the normal of the edge below, joined at once,
    // and one with that of the edge above, which starts the next band. Adding the second before
    // JoinRings would join the wrong pair. A right angle has cosine 0 and creases; a gentle bend
    // shares one averaged normal.
    AddRing(mesh, paint, profile[i], creased ? below : below + above, sides);
    JoinRings(mesh, sides);
    if (creased) AddRing(mesh, paint, profile[i], above, sides);
  }
  return mesh;
}

Mesh Ball(Paint paint, float radius, int sides) {
  if (sides == 0) sides = SidesFor(radius);
  // The half circle runs from the bottom pole to the top. 14 sides give 14 * 3 / 5 = 8 bands, and
  // the exact normals replace the averaged ones.
  return Lathe(paint, Arc(radius, -90, 90, std::max(3, sides * 3 / 5)), sides).Edit([](Mesh::Vertex& vertex) {
    vertex.normal = glm::normalize(vertex.position);
  });
}

Mesh Egg(Paint paint, float x_radius, float y_radius, float z_radius) {
  return Ball(paint, 1, SidesFor((x_radius + y_radius + z_radius) / 3)).Size(x_radius, y_radius, z_radius);
}

Mesh Dome(Paint paint, float radius, float height, int sides) {
  // A quarter circle of radius 1 is scaled to size, and the base stays open.
  return Lathe(paint, Arc(1, 0, 90, std::max(2, sides / 3)), sides).Size(radius, height, radius);
}

Mesh Cone(Paint paint, float radius, float height, int sides) {
  return Lathe(paint, {{radius, 0}, {0, height}}, sides);
}

Mesh Rod(Paint paint, float radius, float height, int sides) {
  // The profile starts and ends on the axis, which closes both ends, and its right angles crease.
  return Lathe(paint, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

Mesh Hoop(Paint paint, float radius, float thickness, int sides) {
  Mesh mesh;
  // Four steps give five points, the last on top of the first, so the final join closes the square
  // cross-section. The first ring has nothing before it to join.
  for (const glm::vec2 out : Arc(1, 0, 360, 4)) {
    AddRing(mesh, paint, glm::vec2(radius, 0) + out * thickness, out, sides);
    if (std::ssize(mesh.vertices) > sides) JoinRings(mesh, sides);
  }
  return mesh;
}

Mesh Tube(Paint paint, const std::vector<glm::vec4>& knots, int sides) {
  Mesh mesh;
  glm::vec3 across{0.98f, 0.13f, 0.17f};  // Along no likely tube, and carried from knot to knot so that none twists.
  for (std::size_t i = 0; i < knots.size(); ++i) {
    // The direction runs from the previous knot to the next, or along the one segment at either
    // end, so neighbouring knots must not coincide. A knot's w is its radius.
    const glm::vec3 along = glm::normalize(glm::vec3(knots[std::min(i + 1, knots.size() - 1)] - knots[i ? i - 1 : 0]));
    // Removing the part that lies along the tube leaves the carried vector perpendicular to it.
    across = glm::normalize(across - along * glm::dot(across, along));
    for (int side = 0; side < sides; ++side) {
      const glm::vec2 heading = Heading(360.0f * side / sides);
      const glm::vec3 out = across * heading.x + glm::cross(along, across) * heading.y;
      mesh.AddVertex(glm::vec3(knots[i]) + out * knots[i].w, out, paint);
    }
    if (i > 0) JoinRings(mesh, sides);
  }
  return mesh;
}

Mesh Box(Paint paint, float width, float height, float depth) {
  // A unit cube is built from six separate faces and then stretched, so its edges stay sharp.
  const Mesh face = Rect(paint, 1, 1).Front(0.5f);
  return (face.Around(4) + face.Pitch(90) + face.Pitch(-90)).Size(width, height, depth);
}

Mesh Brick(Paint paint, float width, float height, float depth, float bevel) {
  // The bevel is taken off here and added back along each normal, so the outer size stays as
  // asked. It must be less than half the shortest side.
  const glm::vec3 core = glm::vec3(width, height, depth) / 2.0f - bevel;
  Mesh mesh;
  for (const glm::vec2 level : {glm::vec2(0, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    // Each corner appears twice per ring, once for each side it touches: vertices 0 and 1 share
    // the corner at 45 degrees but face 0 and 90. The four levels are the bottom cap, the two ends
    // of the sides, and the top cap.
    for (int i = 0; i < 8; ++i) {
      const glm::vec2 corner = glm::sign(Heading(45.0f + 90.0f * (i / 2)));
      const glm::vec2 side = Heading(90.0f * ((i + 1) / 2));
      const glm::vec3 out = level.x > 0 ? glm::vec3(side.x, 0, side.y) : glm::vec3(0, level.y, 0);
      mesh.AddVertex(core * glm::vec3(corner.x, level.y, corner.y) + out * bevel, out, paint);
    }
    if (mesh.vertices.size() > 8) JoinRings(mesh, 8);
  }
  // In the first and last ring both vertices of a corner coincide, so every second one outlines
  // the cap.
  for (const int cap : {0, 24}) AddQuad(mesh, cap, cap + 2, cap + 4, cap + 6);
  return mesh;
}

Mesh Slab(Paint top, Paint foot, float width, float height, float depth, float inset) {
  // The turn by 45 degrees puts one corner in each quadrant, so that copysign can tell which way
  // to push it.
  const Mesh sides = Lathe(foot, {{1, 0}, {1, height}}, 4).Yaw(45).Edit([&](Mesh::Vertex& vertex) {
    const float in = vertex.position.y > height / 2 ? inset : 0;
    vertex.position.x = std::copysign(width / 2 - in, vertex.position.x);
    vertex.position.z = std::copysign(depth / 2 - in, vertex.position.z);
  });
  // The moved corners need new normals. Blending past the top leaves the rim at 1 / 1.3, about 77%
  // of the top colour, so it stands out from the lid.
  return sides.Faceted().Blend(top, 0, height * 1.3f) +
         Rect(top, width - 2 * inset, depth - 2 * inset).Lay().Up(height);
}

Mesh Gem(Paint paint, float radius, float height, int sides) {
  const Outline profile{{0, -height / 2}, {radius, height / 8}, {0, height / 2}};
  return Lathe(paint, profile, sides).Faceted().Blend(paint.Lighter(0.7f), 0, height * 0.6f);
}

Mesh Rock(Paint paint, float radius, int seed) {
  return Ball(paint, radius, 6).Rough(radius / 6, seed).Blend(paint.Lighter(0.2f), 0, radius);
}

Mesh Flame(Paint outer, Paint inner, float radius, float height) {
  const Mesh tongue =
      Tube(inner, {{0, 0, 0, 0}, {0, 0.12, 0, 0.85}, {0, 0.33, 0, 1}, {0.2, 0.65, 0, 0.5}, {-0.1, 1, 0, 0}});
  // The blend comes before the scaling, so its heights are shares of the flame's full height.
  return tongue.Blend(outer, 0.1f, 0.75f).Size(radius, height, radius).Unlit();
}

Mesh Polygon(Paint paint, const Outline& outline) {
  const Outline points = Anticlockwise(outline);
  Mesh mesh;
  for (const glm::vec2 point : points) mesh.AddVertex({point, 0}, kFront, paint);
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  // Cuts off ears until two points remain. If a full pass finds none, as can happen when an
  // outline crosses itself, the rest stays unfilled.
  for (std::size_t i = 0; left.size() > 2 && i < left.size(); ++i) {
    const int before = left[(i + left.size() - 1) % left.size()];
    const int after = left[(i + 1) % left.size()];
    if (!IsEar(points, left, before, left[i], after)) continue;
    mesh.AddTriangle(before, left[i], after);
    left.erase(left.begin() + i);
    // Wraps round to 0 at the loop's increment: a cut changes its neighbours, so the search starts
    // again.
    i = -1;
  }
  return mesh;
}

Mesh Plate(Paint paint, const Outline& outline, float depth) {
  const Outline points = Anticlockwise(outline);
  const Mesh face = Polygon(paint, points).Front(depth / 2);
  // The back is the front mirrored in z, which also flips its normals.
  Mesh mesh = face + face.Size(1, 1, -1);
  const std::size_t count = points.size();
  for (const float z : {-depth / 2, depth / 2}) {
    for (std::size_t i = 0; i < count; ++i) {
      const glm::vec2 out =
          RightOf(points[(i + count - 1) % count], points[i]) + RightOf(points[i], points[(i + 1) % count]);
      mesh.AddVertex({points[i], z}, {out, 0}, paint.Darker(0.15f));
    }
  }
  // The walls have vertices of their own, added after both faces so that they are the last two
  // rings.
  JoinRings(mesh, static_cast<int>(count));
  return mesh;
}

Mesh Rect(Paint paint, float width, float height) {
  // Scaling a fixed square means that AddTriangle's area limit does not depend on the size asked
  // for.
  return Polygon(paint, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}).Size(width / 2, height / 2, 1);
}

Mesh Spot(Paint centre, Paint rim, float radius, int sides) {
  Mesh mesh;
  mesh.AddVertex({}, kFront, centre);
  for (int i = 0; i < sides; ++i) mesh.AddVertex({Heading(360.0f * i / sides) * radius, 0}, kFront, rim);
  for (int i = 0; i < sides; ++i) mesh.AddTriangle(0, 1 + i, 1 + (i + 1) % sides);
  return mesh;
}

Mesh Oval(Paint paint, float x_radius, float y_radius, int sides) {
  return Spot(paint, paint, 1, sides).Size(x_radius, y_radius, 1);
}

Mesh Halo(Paint paint, float radius) {
  return Spot(paint, paint, radius, 14).Edit([](Mesh::Vertex& vertex) {
    // The centre is the one vertex at the origin. The fade shows with a finish that blends, Glass
    // or Light.
    vertex.color.a = vertex.position == glm::vec3() ? 1 : 0;
  });
}

Mesh Stroke(Paint paint, const Outline& path, float width) {
  Mesh mesh;
  for (int i = 0, last = static_cast<int>(path.size()) - 1; i <= last; ++i) {
    const glm::vec2 before = i > 0 ? RightOf(path[i - 1], path[i]) : RightOf(path[0], path[1]);
    const glm::vec2 after = i < last ? RightOf(path[i], path[i + 1]) : before;
    // Lengthens the offset at a bend to keep the width even: a right angle gives 1.41 times half
    // the width. The lower bound of 0.5 curbs the spike at turns sharper than 120 degrees. The
    // path needs at least two points.
    const glm::vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.5f) * (width / 2);
    mesh.AddVertex({path[i] - mitre, 0}, kFront, paint);
    mesh.AddVertex({path[i] + mitre, 0}, kFront, paint);
    if (i > 0) AddQuad(mesh, 2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  return mesh;
}

Mesh Circle(Paint paint, float radius, float width, int sides) {
  // The profile runs inwards, so the flat ring faces up and the pitch turns it to +z.
  return Lathe(paint, {{radius + width / 2, 0}, {radius - width / 2, 0}}, sides).Pitch(90);
}

Outline Arc(float radius, float from, float to, int steps, glm::vec2 centre) {
  Outline points;
  // Both ends are included, so there is one point more than there are steps. A from above to runs
  // clockwise.
  for (int i = 0; i <= steps; ++i) points.push_back(centre + Heading(from + (to - from) * i / steps) * radius);
  return points;
}

Outline Star(int points, float outer, float inner) {
  Outline outline;
  // Tips and notches alternate from a tip at the top; five points put them 36 degrees apart.
  for (int i = 0; i < 2 * points; ++i) outline.push_back(Heading(90 + 180.0f * i / points) * (i % 2 ? inner : outer));
  return outline;
}

Outline Heart(float size) {
  return Scaled({{0, -0.95},
                 {0.75, -0.2},
                 {1, 0.3},
                 {0.85, 0.75},
                 {0.4, 0.88},
                 {0, 0.5},
                 {-0.4, 0.88},
                 {-0.85, 0.75},
                 {-1, 0.3},
                 {-0.75, -0.2}},
                size);
}

Outline Plus(float size) {
  return Scaled(
      {{1, 1}, {1, 3}, {-1, 3}, {-1, 1}, {-3, 1}, {-3, -1}, {-1, -1}, {-1, -3}, {1, -3}, {1, -1}, {3, -1}, {3, 1}},
      size / 3);
}

Outline Crescent(float size) {
  Outline outline = Arc(1, 50, 310, 10);
  // The inner arc runs back the other way about a shifted centre, so the two arcs form one loop
  // that opens towards +x.
  for (const glm::vec2 point : Arc(0.75f, 265, 95, 6, {0.4, 0})) outline.push_back(point);
  return Scaled(outline, size);
}

Outline Shield(float size) {
  return Scaled({{0, -1}, {0.6, -0.5}, {0.8, 0.1}, {0.8, 0.75}, {0, 1}, {-0.8, 0.75}, {-0.8, 0.1}, {-0.6, -0.5}}, size);
}

Outline Bolt(float size) {
  return Scaled({{0.35, 1}, {-0.55, -0.15}, {-0.08, -0.15}, {-0.35, -1}, {0.55, 0.2}, {0.08, 0.2}}, size);
}

Outline BatWing(float size) {
  // Starts and ends on x = 0, so a mirrored copy meets it along its root.
  return Scaled({{0, 0.1},
                 {0.45, 0.55},
                 {0.8, 0.45},
                 {1, -0.05},
                 {0.76, 0.05},
                 {0.62, -0.25},
                 {0.45, -0.05},
                 {0.28, -0.3},
                 {0, -0.1}},
                size);
}

}  // namespace cd::content

// The solids and flat drawings that models are composed of.
#pragma once

#include <vector>

#include "content/models/kit/mesh.h"

namespace cd::content {

using Outline = std::vector<glm::vec2>;

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis.
Mesh Lathe(Paint paint, const Outline& profile, int sides = 10);
/// About the origin. Without `sides`, a larger ball gets more of them.
Mesh Ball(Paint paint, float radius, int sides = 0);
Mesh Egg(Paint paint, float x_radius, float y_radius, float z_radius);
/// Domes, cones and rods stand on y = 0.
Mesh Dome(Paint paint, float radius, float height, int sides = 10);
Mesh Cone(Paint paint, float radius, float height, int sides = 6);
Mesh Rod(Paint paint, float radius, float height, int sides = 8);
/// A ring lying flat about the origin.
Mesh Hoop(Paint paint, float radius, float thickness, int sides = 12);
/// A tube through (x, y, z, radius) knots; a radius of 0 closes it in a point.
Mesh Tube(Paint paint, const std::vector<glm::vec4>& knots, int sides = 6);
/// Boxes and bricks (boxes with bevelled edges) lie about the origin.
Mesh Box(Paint paint, float width, float height, float depth);
Mesh Brick(Paint paint, float width, float height, float depth, float bevel);
/// A slab on y = 0 with no underside, whose sides slope in by `inset` from the colour `foot`.
Mesh Slab(Paint top, Paint foot, float width, float height, float depth, float inset);
/// A cut stone about the origin, pointed at both ends.
Mesh Gem(Paint paint, float radius, float height, int sides = 5);
Mesh Rock(Paint paint, float radius, int seed);
/// A glowing tongue of fire on y = 0.
Mesh Flame(Paint outer, Paint inner, float radius, float height);

// Drawings lie in the plane z = 0 and face +z.

Mesh Polygon(Paint paint, const Outline& outline);
/// A polygon with a thickness, about z = 0.
Mesh Plate(Paint paint, const Outline& outline, float depth);
Mesh Rect(Paint paint, float width, float height);
Mesh Oval(Paint paint, float x_radius, float y_radius, int sides = 12);
/// A disc that shades from its centre to its rim.
Mesh Spot(Paint centre, Paint rim, float radius, int sides = 12);
/// A disc that is clear at its rim.
Mesh Halo(Paint paint, float radius);
Mesh Stroke(Paint paint, const Outline& path, float width);
Mesh Circle(Paint paint, float radius, float width, int sides = 16);

/// Points on a circle, in degrees anticlockwise from +x.
Outline Arc(float radius, float from, float to, int steps, glm::vec2 centre = {});
Outline Star(int points, float outer, float inner);
Outline Heart(float size);
Outline Plus(float size);
Outline Crescent(float size);
Outline Shield(float size);
Outline Bolt(float size);
/// A wing that spreads from the origin towards +x.
Outline BatWing(float size);

}  // namespace cd::content

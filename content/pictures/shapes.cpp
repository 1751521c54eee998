/*
 * Builds the outlines that a drawing names, reading each shape's arguments from the words in the
 * order they are written. Round shapes all go through AddArc, while lettering and motifs come from
 * the fonts and are then scaled about their centre. Path and text read on until a "|" or the end
 * of the line, so the operations after the bar remain for the caller. An unknown name takes no
 * words and gives no path.
 */
#include "content/pictures/shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace cd::content {
namespace {

/// Clockwise from the top, as on a dial.
Point Direction(double degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

// Joins the contour to the arc's start with a line, then follows the arc. When `to` is less than
// `from`, the step and the handle are both negative and the arc runs anticlockwise.
void AddArc(Contour& contour, Point centre, double radius, double from, double to) {
  // A cubic curve follows a circle closely up to a quarter turn, so 100 degrees become two pieces
  // of 50. At least one piece keeps an empty arc from dividing by zero.
  const int count = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
  const double step = (to - from) / count;
  // The usual handle length for a circular arc: about 0.552 of the radius for a quarter turn.
  const double handle = radius * 4 / 3 * std::tan(glm::radians(step) / 4);
  contour.LineTo(centre + Direction(from) * radius);
  for (int i = 0; i < count; ++i) {
    const double start = from + i * step;
    const Point end = centre + Direction(start + step) * radius;
    contour.curves.push_back(
        {contour.end() + Direction(start + 90) * handle, end - Direction(start + step + 90) * handle, end});
  }
}

// A unit circle is stretched to the radii, so AddArc need only know circles.
Path Oval(Point centre, Point radii) {
  Contour circle{Direction(0)};
  AddArc(circle, {}, 1, 0, 360);
  return Transformed({circle}, radii, centre);
}

Path Rect(Words& words) {
  const Point min = ReadPoint(words);
  // The second pair is a size, not a corner: "10 10 30 20" reaches to 40, 30.
  const Point max = min + ReadPoint(words);
  const double radius = words.NumberOr(0);
  Contour contour{{min.x, min.y + radius}};
  // The lines that lead into each arc draw the sides. With a radius of 0 the arcs shrink to the
  // corners.
  AddArc(contour, min + radius, radius, 270, 360);
  AddArc(contour, {max.x - radius, min.y + radius}, radius, 0, 90);
  AddArc(contour, max - radius, radius, 90, 180);
  AddArc(contour, {min.x + radius, max.y - radius}, radius, 180, 270);
  return {contour};
}

Path Wedge(Words& words) {
  Contour contour{ReadPoint(words)};
  const double radius = words.Number();
  const Point angles = ReadPoint(words);
  // The line into the arc is one straight edge; closing the contour back to the centre gives the
  // other.
  AddArc(contour, contour.start, radius, angles.x, angles.y);
  return {contour};
}

Path Star(Words& words) {
  const Point centre = ReadPoint(words);
  // Points and notches alternate: 5 gives ten corners 36 degrees apart, the even ones on the first
  // radius and the odd ones on the second.
  const int corners = 2 * static_cast<int>(words.Number());
  const Point radii = ReadPoint(words);
  Contour contour{centre + Direction(0) * radii[0]};
  for (int i = 1; i < corners; ++i) contour.LineTo(centre + Direction(360.0 * i / corners) * radii[i % 2]);
  return {contour};
}

/// The absolute commands M, L, Q, C and Z of SVG; a command's letter need not be repeated.
Path Outline(Words& words) {
  Path path;
  char command = 'M';
  while (!words.empty() && words.Peek() != "|") {
    // The whole word is taken, so a letter has to stand apart from its numbers.
    if (words.Peek().find_first_of("MLQCZ") == 0) command = words.Next().front();
    if (command == 'M') {
      path.push_back({.start = ReadPoint(words), .closed = false});
      // Further points after an M are lines, as in SVG.
      command = 'L';
    } else if (path.empty()) {
      throw std::runtime_error("a path begins with M");
    } else if (command == 'L') {
      path.back().LineTo(ReadPoint(words));
    } else if (command == 'Q') {
      const Point control = ReadPoint(words);
      path.back().QuadraticTo(control, ReadPoint(words));
    } else if (command == 'C') {
      path.back().curves.push_back({ReadPoint(words), ReadPoint(words), ReadPoint(words)});
    } else {
      path.back().closed = true;
      command = 'M';
    }
  }
  return path;
}

/// Leads each contour back along its mirror image in x = 0.
Path Symmetric(Path path) {
  const Point flip(-1, 1);
  for (Contour& contour : path) {
    // A copy, since the loop below appends to the contour's own curves.
    const std::vector<Curve> half = contour.curves;
    contour.LineTo(contour.end() * flip);
    for (std::size_t i = half.size(); i-- > 0;) {
      const Point end = i == 0 ? contour.start : half[i - 1].end;
      // A curve walked backwards swaps its control points and ends where it began: A to B to C is
      // followed by a line to C', then by B' and A'.
      contour.curves.push_back({half[i].second_control * flip, half[i].first_control * flip, end * flip});
    }
    contour.closed = true;
  }
  return path;
}

Path Centred(const Path& path, Point centre, Point scale) {
  return Transformed(path, scale, centre - BoundsOf(path).centre() * scale);
}

Path Motif(Words& words, const Fonts& fonts) {
  const Path path = fonts.Motif(words.Next());
  const Point centre = ReadPoint(words);
  const Point size = BoundsOf(path).size();
  // The longer side gets the given length: a motif of 0.8 by 0.5 at 40 is scaled by 50, to 40 by
  // 25.
  return Centred(path, centre, Point(words.Number() / std::max(size.x, size.y)));
}

/// Text that is too long for its room is narrowed.
Path Text(Words& words, const Fonts& fonts) {
  const std::string face = words.Next();
  const Point centre = ReadPoint(words);
  const double size = words.Number();
  const double room = words.Number();
  std::string text = words.Next();
  while (!words.empty() && words.Peek() != "|") text += " " + words.Next();
  const Path path = fonts.Text(face, text);
  return Centred(path, centre, {std::min(size, room / BoundsOf(path).size().x), size});
}

}  // namespace

// Braces evaluate from left to right, so x is read before y; ordinary call arguments would not
// promise that.
Point ReadPoint(Words& words) { return {words.Number(), words.Number()}; }

std::optional<Path> ReadShape(std::string_view name, Words& words, const Fonts& fonts) {
  if (name == "circle" || name == "oval") {
    const Point centre = ReadPoint(words);
    return Oval(centre, name == "oval" ? ReadPoint(words) : Point(words.Number()));
  }
  if (name == "rect") return Rect(words);
  if (name == "wedge") return Wedge(words);
  if (name == "star") return Star(words);
  if (name == "path") return Outline(words);
  if (name == "sym") return Symmetric(Outline(words));
  if (name == "motif") return Motif(words, fonts);
  if (name == "text") return Text(words, fonts);
  return std::nullopt;
}

}  // namespace cd::content

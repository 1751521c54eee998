/*
 * Builds furniture by adding simple solids and flat drawings into one coloured mesh, with no state
 * shared between calls. Arch is the common outline: the window, door, fireplace and chair back are
 * drawn from it, and ArchFrame runs a tube along it. Candle likewise recurs in the candelabrum,
 * chandelier and fireplace. Parts are shaped about the origin, then turned, then moved, so the
 * order of chained calls matters. Flat layers sit a few hundredths apart in z, since surfaces
 * sharing one plane would flicker.
 */
#include "content/models/sets/furniture.h"

#include "content/models/dungeon/ornaments.h"

namespace cd::content {
namespace {

constexpr Paint kDarkWood = 0x5a3424;

// The tube follows the open path from foot to foot, so no bar crosses the floor.
Mesh ArchFrame(Paint paint, float width, float height, float thickness) {
  std::vector<glm::vec4> knots;
  for (const glm::vec2 point : Arch(width, height)) knots.emplace_back(point, 0, thickness);
  return Tube(paint, knots, 5);
}

}  // namespace

// Runs anticlockwise from the right foot over the top to the left foot. For 0.9 by 1.9 the curve
// has radius 0.45 about y = 1.45. The height must be at least half the width, or the curve's
// centre drops below the feet.
Outline Arch(float width, float height) {
  Outline outline = Arc(width / 2, 0, 180, 10, {0, height - width / 2});
  outline.insert(outline.begin(), {width / 2, 0});
  outline.emplace_back(-width / 2, 0);
  return outline;
}

Mesh NightWindow(float width, float height) {
  Mesh sky = Polygon(0x5a4ab0, Arch(width, height)).Blend(0x141448, 0, height) +
             Polygon(0xfff2b8, Crescent(width * 0.15f)).Roll(150).At(-width * 0.2f, height * 0.76f, 0.03);
  // The offsets 30 and 60 keep the three noise series apart for 16 stars, so that place and size
  // don't follow one another.
  for (int i = 0; i < 16; ++i) {
    const float size = 0.05f + 0.025f * Noise(i + 60);
    sky += Polygon(kCream, Star(4, size, size / 3))
               .At(width * 0.42f * Noise(i), height * (0.45f + 0.36f * Noise(i + 30)), 0.02);
  }
  const Mesh bars = Box(kInk, 0.04, height, 0.04).Up(height / 2) +
                    Box(kInk, width, 0.04, 0.04).Row(2, {0, height * 0.3f, 0}).Up(height * 0.45f);
  return sky.Unlit() + bars.Front(0.05) + ArchFrame(kGold, width, height, 0.06) + Box(kGold, width + 0.3f, 0.1, 0.25);
}

Mesh DreamDoor(Paint dream) {
  const Mesh light = Polygon(dream.Lighter(0.6f), Arch(0.9, 1.9)).Blend(dream.Darker(0.35f), 0, 1.9) +
                     Polygon(kWhite, Star(4, 0.09, 0.025)).Row(3, {0.2, 0.42, 0}).At(0, 1.05, 0.02);
  // Moving the leaf by -0.45 puts its right edge on the y axis, so that Yaw turns it about that
  // edge as a hinge; the last step puts it back. At 62 degrees it spans 0.9 * cos 62 = 0.42 of the
  // opening.
  const Mesh leaf = (Plate(kDarkWood, Arch(0.9, 1.9), 0.06) + Ball(kGold, 0.045).At(-0.33, 0.9, 0.06) +
                     Stroke(kGold, Arch(0.6, 1.5), 0.02).At(0, 0.2, 0.04))
                        .At(-0.45, 0, 0)
                        .Yaw(62)
                        .At(0.45, 0, 0.05);
  return light.Unlit().Front(0.02) + ArchFrame(kGold, 0.95, 1.95, 0.06) + leaf +
         Halo(dream, 1.1).Light(0.5).Lay().At(0, 0.05, 0.4);
}

Mesh Drape(Paint paint, float width, float height) {
  // At least two folds, which also keeps the division below from meeting zero. A width of 0.5
  // gives 2 folds, 0.25 apart.
  const int folds = std::max(2, static_cast<int>(width / 0.22f));
  const float step = width / folds;
  // Radii over half a step let neighbouring folds run into one another instead of standing apart.
  const Mesh fold = Lathe(paint, {{step * 0.62f, 0}, {step * 0.56f, height / 2}, {step * 0.6f, height}}, 6)
                        .Blend(paint.Darker(0.4f), 0, height);
  return (fold + Lathe(kGold, {{step * 0.66f, 0.05}, {step * 0.66f, 0.16}}, 6)).Row(folds, {step, 0, 0});
}

Mesh Candle(float height) {
  return Rod(kCream, 0.04, height, 6) + Flame(kOrange, 0xfff4b0, 0.04, 0.15).Up(height) +
         Halo(kOrange, 0.32).Light(0.55).At(0, height + 0.07f, 0.06);
}

Mesh Candelabrum(float height) {
  const Mesh arm = Tube(kGold, {{0, -0.2, 0, 0.02}, {0.18, -0.2, 0, 0.02}, {0.24, -0.05, 0, 0.03}}, 4) +
                   Candle(0.2).At(0.24, -0.05, 0);
  // The profile must rise from point to point, so height / 2 has to exceed 0.12. The arms are
  // drawn relative to the top of the stand and raised with the middle candle.
  return Lathe(kGold,
               {{0.22, 0},
                {0.04, 0.12},
                {0.025, height / 2},
                {0.06, height * 0.55f},
                {0.025, height * 0.6f},
                {0.03, height}},
               8) +
         (arm.Pair() + Candle(0.25)).Up(height);
}

Mesh Chandelier() {
  Mesh chandelier = Hoop(kGold, 0.75, 0.035, 16) + Rod(kGold, 0.02, 4, 4) +
                    Gem(kCyan.Lighter(0.5f), 0.12, 0.4).Up(-0.2) +
                    (Tube(kGold, {{0, 0.7, 0, 0.015}, {0, 0.15, 0.3, 0.015}, {0, 0, 0.75, 0.015}}, 4) +
                     Gem(kCyan.Lighter(0.6f), 0.05, 0.2, 4).At(0, -0.16, 0.75))
                        .Around(8);
  // Eight candles 45 degrees apart, one over each arm. The arc stops at 315 because 360 would
  // double the first. Its y serves as z here, as the ring lies flat.
  for (const glm::vec2 place : Arc(0.75, 0, 315, 7)) chandelier += Candle(0.2).At(place.x, 0, place.y);
  return chandelier;
}

Mesh Bookcase(int seed) {
  Mesh bookcase = Box(kDarkWood.Darker(0.5f), 1.3, 3, 0.3).Up(1.5) +
                  Box(kDarkWood, 0.08, 3, 0.45).At(0.65, 1.5, 0).Pair() + Box(kDarkWood, 1.5, 0.14, 0.55).Up(3.05);
  // Shelves use seeds from seed to seed + 4, so cases whose seeds differ by less than 5 repeat
  // some rows.
  for (int shelf = 0; shelf < 5; ++shelf) {
    bookcase += (Box(kDarkWood, 1.3, 0.06, 0.45) + Spines(1.2, 9, seed + shelf).Size(1, 0.45, 1).At(0, 0.03, 0.18))
                    .Up(0.1f + 0.58f * shelf);
  }
  return bookcase;
}

Mesh Fireplace() {
  constexpr Paint kStone = 0x9a8fa8;
  // The opening is drawn on the stone, not cut into it: the front face is at z = 0.2 and the
  // drawing at 0.22. The mantel's top, 1.55 + 0.08 = 1.63, is where the candles stand.
  return Box(kStone, 1.9, 1.5, 0.4).Up(0.75) + Brick(kStone.Lighter(0.2f), 2.2, 0.16, 0.6, 0.04).Up(1.55) +
         Polygon(0xa8401a, Arch(1.25, 1.2)).Blend(kInk, 0, 1).Unlit().Front(0.22) +
         ArchFrame(kGold, 1.3, 1.22, 0.04).Front(0.22) +
         Rod(kDarkWood, 0.08, 0.9, 6).Up(-0.45).Roll(90).At(0, 0.08, 0.45) +
         (Flame(kRed, kYellow, 0.18, 0.75) + Flame(kRed, kYellow, 0.13, 0.48).At(0.26, 0, 0).Pair()).At(0, 0.1, 0.38) +
         Halo(kOrange, 1.7).Light(0.45).Lay().At(0, 0.05, 0.8) + Candle(0.25).At(0.85, 1.63, 0.1).Pair();
}

Mesh Armchair(Paint paint) {
  // One leg becomes two by Row and four by Pair. Legs of 0.25 reach just into the seat, whose
  // underside is at 0.23.
  return Brick(paint, 0.85, 0.26, 0.75, 0.08).Up(0.36) + Plate(paint, Arch(0.85, 1.15), 0.16).At(0, 0.3, -0.33) +
         ArchFrame(kGold, 0.87, 1.16, 0.035).At(0, 0.3, -0.27) +
         (Brick(paint.Darker(0.15f), 0.16, 0.36, 0.7, 0.06).At(0.45, 0.55, 0) +
          Rod(kGold, 0.04, 0.25, 5).At(0.36, 0, 0).Row(2, {0, 0, 0.55}))
             .Pair();
}

Mesh TeaTable() {
  const Mesh pot = Ball(kWhite, 0.13).Up(0.12) + Ball(kGold, 0.035).Up(0.27) +
                   Cone(kWhite, 0.04, 0.2).Roll(-50).At(0.09, 0.1, 0) +
                   Hoop(kGold, 0.07, 0.015, 8).Pitch(90).At(-0.15, 0.13, 0);
  // The last point runs from the rim in to the axis, which closes the cup just below its rim.
  const Mesh cup = Lathe(kWhite, {{0.08, 0}, {0.03, 0.02}, {0.06, 0.09}, {0, 0.08}}, 8);
  return Lathe(kDarkWood, {{0.28, 0}, {0.05, 0.12}, {0.08, 0.4}, {0.04, 0.66}}) +
         Lathe(kCream, {{0.47, 0.58}, {0.45, 0.72}, {0, 0.72}}, 14) + (pot + cup.At(0.27, 0, 0.15).Pair()).Up(0.72);
}

Mesh Picture(Paint sky, const Mesh& subject) {
  // The subject must be drawn about the origin and fit within 0.72 by 0.92, as nothing here clips
  // it.
  return Brick(kGold, 0.9, 1.1, 0.08, 0.03) + Rect(sky, 0.72, 0.92).Blend(sky.Darker(0.6f), -0.5, 0.5).Front(0.05) +
         subject.Front(0.07);
}

Mesh Rug(Paint paint, float radius) {
  const Mesh trim = Circle(kGold, radius * 0.92f, 0.05, 28) + Circle(kGold, radius * 0.62f, 0.02, 28) +
                    Polygon(paint.Lighter(0.14f), Star(8, radius * 0.58f, radius * 0.3f));
  // The two heights keep disc and trim clear of the floor and of each other.
  return Spot(paint.Lighter(0.08f), paint.Darker(0.15f), radius, 28).Lay().Up(0.015) + trim.Lay().Up(0.025);
}

}  // namespace cd::content

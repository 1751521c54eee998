// The dungeon's effects, by slot. docs/content.md says what each slot means.
#include <map>

#include <fmt/format.h>

#include "content/models/effects/effect.h"
#include "content/models/kit/shapes.h"
#include "content/models/kit/tracks.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

using Slots = std::map<int, Effect>;

/// Where the floor is for an effect shown at an actor's middle, and where its head ends.
constexpr float kFloor = -2.5f;
constexpr float kOverhead = 2.8f;
// Serves as the radius of the floor glyphs in slots 64, 68 and 85, and doubled or tripled (28 or
// 42) as the size of rings. Radii written by hand in the same spells, such as the stakes at 11, do
// not follow when this changes.
constexpr float kRoom = 14;
constexpr Paint kVenom = 0xa848e0;
constexpr Paint kBlood = 0xc01838;
constexpr Paint kDust = 0xc8bca8;
constexpr Paint kGloom = 0x3a2260;

// Sizes and spark speed grow with `size`, while counts, angles and lifetimes stay fixed. For size
// 4 the flash is 5.2, the star 3.2, the white spark 6.4, and ten sparks fly at 20.
Effect Impact(Paint paint, float size) {
  return Flash(paint, size * 1.3f) + Emblem("star", paint, size * 0.8f, 0.25f, 15) +
         Emblem("spark", kWhite, size * 1.6f, 0.3f, 20) + Sparks(paint, 10, size * 5);
}

// One track turns the whole ring, so the copies keep their spacing. A full 360 degrees ends in the
// pose it began with, which lets the lasting slots repeat it without a jump. The mesh must be
// moved out to `radius` before it is copied around the centre; the other way round, the ring would
// merely be shifted.
Effect Circling(const Mesh& mesh, int count, float radius, float seconds) {
  return Effect::Prop(mesh.Unlit().Front(radius).Around(count), seconds, {Twirl("", 360)});
}

/// A drawing turned to the dungeon's camera.
Mesh Sign(const Mesh& drawing) { return drawing.Unlit().Flip().Turn(-45, 180, 0); }

// Both tracks end on the value they start from, 0 for the height and -8 degrees for the tilt, so a
// lasting effect can repeat them smoothly. A new key has to keep that match.
Effect Floating(const Mesh& drawing, float seconds) {
  return Effect::Prop(Sign(drawing), seconds, {Lift("", {0, 0.7, 0}), Roll("", {-8, 8, -8})});
}

// Pops to 1.1 times its size, settles, then swells again while it rises by 2. It already ends with
// InFront, so a caller that adds InFront again would move it twice. The sum 2.6 + 2 puts its
// origin 4.6 up at the end.
Effect Looming(const Mesh& drawing) {
  return Effect::Prop(Sign(drawing), 0.9f, {Grow("", {0.2, 1.1, 1, 1.1}), Lift("", {0, 2})}).InFront();
}

Mesh Snore() {
  const Mesh letter = Stroke(kCyan, {{-0.5, 0.5}, {0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}}, 0.26);
  // The small letter is scaled before it is moved, so its offset of 1.8 and 0.9 is not shrunk with
  // it. The drawing lies to the right of x = 0, which leaves room for the crescent at -1 in slot
  // 35.
  return letter.At(0.6, 0, 0) + letter.Size(0.65).At(1.8, 0.9, 0);
}

Mesh Spiral(Paint paint) {
  Outline path;
  // Each point is the first one of a throwaway arc, which turns a radius and an angle into a
  // position. Steps run from radius 0.06 at 40 degrees to radius 1.2 at 800 degrees, a little over
  // two turns.
  for (int i = 1; i <= 20; ++i) path.push_back(Arc(0.06f * i, 40.0f * i, 0, 1).front());
  return Stroke(paint, path, 0.22);
}

Mesh Skull(Paint paint) {
  // The ink ovals are flat like the face behind them. Front(0.05) lifts them off it; in the same
  // plane the two colours would flicker against each other.
  return Oval(paint, 1.5, 1.35) + Rect(paint, 0.4, 1).Row(3, {0.52, 0, 0}).Up(-1.4) +
         (Oval(kInk, 0.42, 0.48).At(0.62, -0.1, 0).Pair() + Oval(kInk, 0.16, 0.24, 4).Up(-0.75)).Front(0.05);
}

// The blend runs over y = 0 to `height`, so it has to come before the stake is pitched. Leaning
// comes before moving out and copying, which makes every stake lean the same way relative to the
// centre. The bases stay near y = 0, where Sprout expects a mesh to burst from.
Mesh Stakes(Paint paint, float radius, int count, float height) {
  return Cone(paint, 0.5, height, 4)
      .Faceted()
      .Blend(paint.Lighter(0.6f), 0, height)
      .Pitch(-12)
      .Front(radius)
      .Around(count);
}

Mesh Chains() {
  const Mesh link = Hoop(kSteel, 0.3, 0.09, 6).Size(1, 1, 1.5);
  // Three links and two links rolled by 90 degrees share the step of 1.3. Rows spread evenly about
  // their middle, so the two fall at -0.65 and 0.65, between those at -1.3, 0 and 1.3. Yaw(45)
  // before Around(4) puts the chains on the diagonals.
  return ((link.Row(3, {0, 0, 1.3}) + link.Roll(90).Row(2, {0, 0, 1.3})).Pitch(62).At(0, 1.6, 1.5) +
          Rod(kIron, 0.3, 0.5, 5).Front(2.3))
      .Yaw(45)
      .Around(4);
}

// The fourth number of each point is the tube's thickness there, and the 0 at the end closes it to
// a tip. The tip bends back by 1 towards the centre: with radius 1.6 it ends 0.6 from the middle,
// 4.8 up.
Mesh Tendrils(Paint paint, float radius, int count) {
  return Tube(paint, {{0, 0, 0, 0.45}, {0.6, 1.6, 0.4, 0.38}, {-0.3, 3.2, 0, 0.26}, {0.3, 4.8, -1, 0}}, 5)
      .Front(radius)
      .Around(count);
}

// The lower row is the upper one rolled half a turn and shifted by 0.5, about half the tooth step
// of 1.05, so the points meet gaps. The lifts close from 3 and -3 to 0.3 and -0.3, and the
// repeated last key holds the jaws shut.
Effect Jaws(Paint paint) {
  const Mesh teeth = Polygon(paint, {{-0.5, 1.3}, {0.5, 1.3}, {0, -0.3}}).Row(4, {1.05, 0, 0}).Front(2);
  return Effect::Prop(Sign(teeth), 0.5f, {Lift("", {3, 0.3, 0.3})}) +
         Effect::Prop(Sign(teeth.Roll(180).At(0.5, 0, 0)), 0.5f, {Lift("", {-3, -0.3, -0.3})});
}

Effect Rings(Paint paint, float size) {
  // The rings start 0.15 seconds apart and the lighter one runs in the middle. With Ripple's
  // default of 0.5 seconds, the last one is over 0.8 seconds after the start.
  return Ripple(paint, size) + Ripple(paint.Lighter(0.4f), size).After(0.15f) + Ripple(paint, size).After(0.3f);
}

Slots Hits() {
  // Each number may stand once per table: a std::map built from a list keeps the first entry of a
  // repeated key and drops the later one without a warning.
  Slots hits{
      {0, Cuts(kCyan, 1, 7, -40) + Sparks(kWhite, 8, 16) + Flash(kCyan, 4)},
      {9, Flash(kCyan, 6) + Scatter("flame", 0x8fb8ff, 8, 9, 2)},
      {13, Drop(Rock(kOrange, 1.1, 3).Unlit(), 0.16f) + Blast(kOrange, 4.5).After(0.12f)},
      {14, Emblem("bolt", kRed, 9).Up(4) + Impact(kRed, 4)},
      {39, Impact(kGold, 5) + Scatter("star", kGold, 10, 12)},
      {40, Impact(kSteel, 5) + Scatter("shard", kSteel, 10, 12)},
      {50, Impact(kOrange, 5.5) + Emblem("ring", kYellow, 7)},
      {51, Impact(kYellow, 4)},
      {52, Impact(kRed, 7) + Cuts(kYellow, 1, 9, 45) + Cuts(kYellow, 1, 9, -45).After(0.06f) +
               Scatter("star", kYellow, 7, 14)},
      {54, Impact(kViolet, 4) + Emblem("ring", kPink, 6) + Scatter("spark", kPink, 8, 10)},
      {55, Flash(kOrange, 7) + Scatter("flame", kOrange, 10, 9, 2.4) + Sparks(kYellow, 8, 18)},
      {57, Impact(kWhite, 3.5) + Scatter("square", kSteel, 7, 10, 0.7)},

      {65, Smoke(0xdff4ff, 8, 2) + Flash(kCyan, 6) + Scatter("shard", kCyan, 10, 9)},
      {87, Impact(kRed, 4) + Cuts(kRed, 2, 4.5, 30)},
      {1, Emblem("spark", kWhite, 6) + Scatter("spark", kYellow, 6, 6)},
      {8, Flash(kYellow, 6) + Scatter("bolt", kYellow, 7, 9, 2.4)},
      {28, Emblem("bolt", kYellow, 8).Up(2) + Impact(kYellow, 4) + Scatter("bolt", kYellow, 5, 8, 1.8).After(0.1f)},
      {53, Flash(kWhite, 8) + Swirl("star", kYellow, 1.8, 18)},
  };
  // The whole table is moved towards the camera here, so an entry must not call InFront itself.
  // Offsets inside an entry, such as Up(4) in slot 14, come on top of this.
  for (auto& [slot, hit] : hits) hit = hit.InFront();
  return hits;
}

Slots Events() {
  // Nothing moves this table as a whole, so each entry sets its own height. Up(kFloor) brings
  // ground pieces down from an actor's middle, while slots such as 10 leave them on the origin.
  // After on a bracketed sum delays the sum together: in slot 80 the sparks gather for 0.3
  // seconds, then blast and stars start at 0.45.
  return {
      {2, Smoke(kDust, 10, 2)},
      {3,
       Circling(Plate(kYellow, Star(5, 0.7, 0.3), 0.15), 4, 1.6, 0.9f).Up(kOverhead) + Flash(kYellow, 3).Up(kOverhead)},
      {4, Rise("cross", kGreen, 2, 22, 1.7).InFront() + Rise("spark", 0xc8ffd0, 2, 24) +
              Pillar(kGreen.Darker(0.3f), 2, 6) + Ripple(kGreen, 7).Up(-0.5)},
      {5, Pillar(kGold, 2, 12) + Swirl("star", kYellow, 2.2, 30) + Ripple(kGold, 8)},
      {6,
       Smoke(0xe6dcff, 10, 2) + Flash(kViolet, 7) + Scatter("star", kYellow, 6, 10, 1) + Ripple(kViolet, 7).Up(kFloor)},
      {10, Rings(kOrange, 17) + Smoke(kDust, 12, 5) + Scatter("square", kWood, 14, 18, 0.9) +
               Sprout(Stakes(0x8a7a6a, 4.5, 9, 2.5), 0.6f)},
      {12, Rise("arrow", kOrange, 2, 20, 2.2).InFront() + Pillar(kGold.Darker(0.3f), 2, 6) + Ripple(kGold, 7).Up(-0.5)},
      {16, Ripple(kWhite, 9) + Smoke(kDust, 9, 2.5, 2.2)},
      {17, Blast(kOrange, 10).Up(1)},
      {30, Smoke(kVenom, 7, 1.6) + Rise("bubble", kGreen, 1.8, 22)},
      {47, Glyph(kCyan, 3.5).Up(kFloor) + Gather("flame", kCyan, 5) + Flash(kCyan, 8).After(0.6f)},
      {48, Scatter("bubble", kCyan, 16, 12) + Ripple(kBlue, 8).Up(kFloor)},
      {56, Smoke(0x8a78b0, 10, 2) + Flash(kWhite, 6) + Sparks(kViolet, 10, 16) + Rise("flame", kCyan, 1, 8, 1.6)},
      {58, Sprout(Stakes(kCyan, 2.2, 7, 4)).Up(kFloor) + Scatter("spark", kWhite, 12, 8)},
      {61, Swirl("spark", kViolet, 2, 40).Up(kFloor) + Pillar(kViolet, 1.8, 9).Up(kFloor)},
      {78, Blast(kRed, 7) + Scatter("shard", kIron, 10, 16)},
      {80, Gather("spark", kWhite, 7, 0.3f) + Pillar(kViolet, 3, 18, 1.2f).Up(kFloor) +
               (Blast(kViolet, 11) + Scatter("star", kGold, 24, 22, 1.6)).After(0.45f)},
  };
}

Slots Strikes() {
  const Mesh fist = Brick(kRed, 2.2, 1.9, 2, 0.5) + Ball(kRed, 0.55, 8).At(-1.1, 0, 0) +
                    Rod(kWhite, 0.85, 0.7).Pitch(-90).Front(-0.9);
  // The shaft is 6 long and lowered by 3, so the origin lies at its middle and the Roll track of
  // slot 22 turns the scythe about that point.
  const Mesh scythe =
      Rod(kInk, 0.16, 6, 5).Up(-3) + Plate(kSteel, {{0, 3}, {2, 3}, {3.8, 1.6}, {2, 2.2}, {0, 2.1}}, 0.1);
  // Blades, spears and the fist point along +z. Nested offsets add up: the second sweep of slot 19
  // is raised by 1.5 and then, with the first, by 1, so it runs at 2.5. In slot 31 just the impact
  // is brought in front, as the ripple has to stay on the floor.
  return {
      {18, Rings(kCyan, 17) + Sparks(kWhite, 20, 30).Up(1.5) + Smoke(kDust, 10, 5, 2.5)},
      {19, (Sweep(kWhite, 6.5, 300) + Sweep(kCyan, 5, 300).Up(1.5).After(0.1f)).Up(1) + Smoke(kDust, 8, 4, 2.2) +
               Swirl("petal", kLeaf, 4.5, 50)},
      {20, Sweep(kCyan, 7.5, 140)},
      {21, (Sweep(kGreen, 7, 300) + Sweep(kWhite, 5.5, 300).After(0.12f)).Up(2) +
               Swirl("slash", 0xd0ffe8, 5, 30, 2.6, 0.35f)},
      {22, Effect::Prop(Sign(scythe), 0.5f, {Roll("", {70, 80, -70, -80})}).Up(1) +
               (Cuts(kViolet, 1, 8, 60) + Flash(kViolet, 6)).After(0.22f)},
      {23, Glyph(kGreen, 2.6).Up(-0.5) + Rise("flame", 0x70e0a0, 1.8, 24, 2) + Looming(Skull(kCream).Size(0.7))},
      {29, Looming(Spiral(kPink).Size(1.6)) + Swirl("star", kPink, 2, 20)},
      {31, Impact(kOrange, 6).InFront() + Ripple(kOrange, 8).Up(kFloor) + Scatter("square", 0x8a7a6a, 10, 14, 0.9)},
      {33, Effect::Prop(fist, 0.45f, {Lunge("", {0.5, 4.6, 4.2, 4})}) + Impact(kWhite, 5).At(0, 0, 5).After(0.12f)},
      {35, Looming(Polygon(kYellow, Crescent(1.3)).At(-1, 0, 0) + Snore()) + Rise("star", kCyan, 2, 14, 0.9)},
      {36, Gather("smoke", 0x8a7a58, 4) + Scatter("petal", kWood, 14, 7).After(0.3f) + Glyph(kWood, 2.6).Up(kFloor)},
      {38, (Jaws(kWhite) + (Flash(kRed, 6) + Sparks(kBlood, 10, 16)).After(0.2f)).InFront()},
      {41, Rings(kPink, 17).Up(kFloor) + Swirl("heart", kPink, 5, 26, 1.7, 0.9f) +
               Circling(Spiral(kYellow).Lay(), 5, 5, 1.2f)},
      {42, Smoke(kGloom, 10, 2.2) + Looming(Polygon(kRed, Crescent(2))) + Cuts(kViolet, 3, 6, -25).After(0.15f)},
      {44, Sprout(Stakes(kSteel, 2.2, 6, 5)) + Smoke(kDust, 6, 2, 2)},
      {45, Looming(Skull(kCream)) + Flash(kBlood, 8) + Cuts(kBlood, 1, 10, 90).After(0.1f)},
      {46, Cuts(kRed, 3, 6, 20).At(0, 0, 5) + Cuts(kRed, 3, 6, -30).At(-4.5, 0, 0).After(0.06f) +
               Cuts(kRed, 3, 6, 30).At(4.5, 0, 0).After(0.12f)},
      {49, Sweep(kOrange, 8, 150) + Sweep(kYellow, 6, 120).After(0.06f)},
      {59, Lance(kCyan, 11)},
      {63, (Impact(kOrange, 3.5) + Smoke(kDust, 5, 1, 1.8)).At(0, 0, 2.5)},
      {76, Sprout(Chains()) + Glyph(kSteel, 2.6) + Sparks(kWhite, 8, 12).Up(2)},
      {77, Smoke(0x9a80e0, 16, 6, 4.5) + Rise("bubble", kGreen, 6, 34, 1.2, 0.9f).Up(kFloor) + Looming(Snore())},
      {91, Lance(kGold, 11) + Scatter("star", kGold, 8, 9).At(0, 0, 5)},
      {92, Lance(kSteel, 11) + Scatter("shard", kWhite, 8, 9).At(0, 0, 5)},
  };
}

Slots Spells() {
  // The bloom is raised by 2.4, the height of the stem, so a change to one needs the same change
  // to the other.
  const Mesh rose = Cone(kLeaf, 0.25, 2.4, 4) +
                    (Ball(kVenom, 0.55, 6) + Gem(kBlood, 0.5, 1.2, 4).Pitch(60).Front(0.5).Around(5)).Up(2.4);
  // Round, since the game turns it with the player.
  const Mesh moon = Ball(kGloom, 2.6, 18).Blend(kRed, -1, 2.6).Unlit();
  Effect claws = Flash(kOrange, 10);
  // The offsets 20 and 40 give angle, x and z their own noise inputs, so they do not move in step.
  // Seven groups of three cuts start 0.06 seconds apart, the last at 0.36.
  for (int i = 0; i < 7; ++i)
    claws = claws + Cuts(kOrange, 3, 8, 70 * Noise(i)).At(9 * Noise(i + 20), 0, 9 * Noise(i + 40)).After(0.06f * i);
  // Delays are tuned to the lengths of the layers before them. In slot 82 the star lands after
  // 0.22 seconds and the impact starts at 0.18, just ahead of it; in slot 84 the sparks gather for
  // 0.3 and the burst follows at 0.4.
  return {
      {60, Glyph(kBlood, 3).Up(kFloor) + Pillar(kBlood, 1.6, 9).Up(kFloor) + Scatter("petal", kBlood, 12, 10)},
      {62, (Flash(kRed, 13, 1.1f) + Effect::Prop(moon, 1.1f, {Grow("", {0.1, 1, 1, 1.1})})).Up(8) +
               Rings(kBlood, 2 * kRoom).Up(kFloor) + Gather("disc", kBlood, 10, 0.7f)},
      {64, Glyph(kCyan, kRoom, 1.4f).Up(kFloor) + Swirl("spark", kWhite, 8, 50, 1.6, 1) +
               Sprout(Stakes(kCyan, 6, 9, 4) + Stakes(kCyan, 11, 15, 5), 1.1f).Up(kFloor).After(0.5f)},
      {66, claws},
      {67, Sprout(rose.Front(5).Around(6) + rose.Front(10).Yaw(15).Around(11), 1.5f).Up(kFloor) +
               Swirl("petal", kPink, 8, 50, 1.4, 1) + Smoke(kVenom, 12, 10, 5).After(0.8f)},
      {68, Glyph(kRed, kRoom, 1.3f).Up(kFloor) + Rise("flame", kOrange, 12, 70, 4, 1).Up(kFloor) +
               Rings(kYellow, 2 * kRoom).Up(kFloor)},
      {81, Sprout(Tendrils(kLeaf, 1.6, 5)).Up(kFloor) + Scatter("petal", kGreen, 8, 9)},
      {82, Drop(Plate(kYellow, Star(5, 2, 0.9), 0.6).Unlit(), 0.22f) +
               (Impact(kYellow, 7) + Scatter("star", kViolet, 12, 14)).After(0.18f)},
      {83, (Pillar(kViolet, 2.2, 18) + Glyph(kViolet, 3) + Rise("flame", kGloom, 2, 30, 3)).Up(kFloor)},
      {84, Gather("spark", kWhite, 9, 0.3f).Up(3) +
               (Flash(kViolet, 26, 0.5f).Up(3) + Rings(kViolet, 3 * kRoom) + Sparks(kWhite, 36, 55).Up(3)).After(0.4f)},
      {85, Glyph(kGold, kRoom, 1.1f) + Gather("square", kGold, 12, 0.7f).Up(3) + Pillar(kGloom.Lighter(0.2f), 2.5, 9)},
      {86,
       Rings(kRed, 3 * kRoom) + Swirl("flame", kOrange, 5, 45, 3.6) + Swirl("flame", kRed, 10, 55, 3.6).After(0.15f)},
      {88, Rings(kCyan, 3 * kRoom).Up(kFloor) +
               (Rise("square", kRed, 12, 22, 2, 0.9f) + Rise("square", kBlue, 12, 22, 2, 0.9f) +
                Rise("square", kGreen, 12, 22, 2, 0.9f))
                   .Up(kFloor)},
      {89, Jaws(kPink) + Gather("disc", kBlood, 4).After(0.15f) + Flash(kBlood, 7, 0.6f)},
  };
}

// The head makes a full turn about z every 0.4 seconds, ending as it began. Callers pitch long
// heads by 90 degrees, as in slots 32 and 43, to lay them along that axis.
Effect Shot(const Mesh& head, Paint glow, const char* trail) {
  return Effect::Prop(head.Unlit(), 0.4f, {{"", Channel::Spin, {{}, {0, 0, 360}}}}) + Flash(glow, 4) +
         Trail(trail, glow, 1.8);
}

Effect Streaks(Paint paint) {
  // The fields must be named in the order in which Emitter declares them, or this does not
  // compile; those left out keep their defaults. At 45 a second and 0.3 seconds of life, about 13
  // streaks exist at once, and each covers 16 * 0.3 = 4.8.
  return Effect::Particles({.shape = "shard",
                            .paint = paint,
                            .additive = false,
                            .facing = "velocity",
                            .stretch = 7,
                            .rate = 45,
                            .duration = 1,
                            .life = 0.3,
                            .volume = "sphere",
                            .extent = {1.6, 1.6, 1},
                            .direction = {0, 0, 1},
                            .speed = 16,
                            .size = 0.45});
}

Slots Lasting() {
  const Mesh drop = Polygon(kCyan, {{0, 0.8}, {0.4, -0.1}, {0.25, -0.45}, {-0.25, -0.45}, {-0.4, -0.1}});
  return {
      {7, Circling(Plate(kWhite, Star(4, 0.6, 0.22), 0.12), 3, 1.5, 1.2f).Up(kOverhead)},
      {11, Streaks(kCyan) + Trail("smoke", kDust, 1.6, 25).Up(-2)},
      {15, Shot(Ball(kPink, 0.7, 8), kViolet, "glow")},
      {24, Streaks(kOrange) + Trail("flame", kOrange, 3)},
      {25, Shot(Ball(kYellow, 0.8, 8), kOrange, "flame")},
      {26, Shot(Ball(kGreen, 0.7, 8), kVenom, "bubble")},
      {27, Shot(Plate(kWhite, Star(5, 1.1, 0.5), 0.4), kYellow, "star")},
      {32, Shot(Gem(kYellow, 0.5, 1.6).Pitch(90), kOrange, "spark")},
      {34, Shot(Ball(kWhite, 0.7, 8), 0x8fb8ff, "flame")},
      {37, Shot(Gem(kCyan, 0.9, 2.2), kCyan, "shard")},
      {43, Shot(Cone(kGold, 1.1, 3, 5).Faceted().Blend(kWhite, 0, 3).Pitch(90), kGold, "square")},
      {69, Floating(Snore(), 1.8f).Up(kOverhead)},
      {70, Rise("bubble", kVenom, 1.4, 7, 1.7, 1).Up(-1).InFront()},
      {71, Circling(Plate(kYellow, Bolt(0.9), 0.12), 3, 2, 0.9f)},
      {72, Effect::Prop(Spiral(kPink).Unlit().Lay(), 1, {Twirl("", 360)}).Up(kOverhead + 0.4f)},
      {73, Floating(drop.At(1.6, 0, 0) + drop.Size(0.7).At(2.3, -0.8, 0) +
                        Rect(kBlue, 0.14, 1.3).Row(3, {0.4, 0, 0}).At(-1.4, 0, 0),
                    0.5f)
               .Up(kOverhead)},
      {74, Rise("flame", kOrange, 1.4, 9, 2, 1).Up(-2).InFront()},
      {75, Effect::Prop(Chains(), 1, {}).Up(kFloor - 0.2f)},
      {79, Flash(kYellow, 16, 0.8f) + Flash(kWhite, 8, 0.5f) + Gather("spark", kWhite, 8) +
               Circling(Gem(kWhite, 0.3, 5, 4), 6, 3.5, 2)},
      {90, Gather("spark", kOrange, 4).Up(2) +
               Circling(Plate(kRed, {{0, 1.4}, {0.4, 0}, {-0.4, 0}}, 0.1), 8, 2.3, 2).Up(-0.5)},
  };
}

}  // namespace

void MakeEffects(const Stage& stage) {
  const auto add = [&](int slot, const Model& model) {
    AddModel(stage, kPrefabs, fmt::format("Effect/{}", slot), model);
  };
  // The table an effect stands in decides whether it removes itself. The five tables together fill
  // slots 0 to 92 without a gap or a repeat; a number used in two of them would be added twice
  // under the same name.
  for (const Slots& slots : {Hits(), Events(), Strikes(), Spells()}) {
    for (const auto& [slot, effect] : slots) add(slot, effect.Once());
  }
  for (const auto& [slot, effect] : Lasting()) add(slot, effect.Lasting());
}

}  // namespace cd::content

/*
 * Builds sixteen cartoon monsters from simple solids and flat shapes, and hands them out as a list
 * of names and figures. Each function assembles one Figure from separate meshes for body, head,
 * limbs and tail, using a few small helpers; there is no shared state, so the order of calls does
 * not matter. Parts are placed in the figure's own space, with the ground at y = 0 and the face
 * towards +z. Arms, legs and wings are given for the +x side, whereas doubled details of body and
 * head are paired on the spot.
 */
#include "content/models/figures/faces.h"
#include "content/models/figures/monsters.h"

namespace cd::content {
namespace {

// The egg reaches 0.12 down from a centre at 0.11, so the sole just touches the ground. It is
// pushed forward by 0.08 to make toes.
Mesh Foot(Paint paint, float x) { return Egg(paint, 0.15, 0.12, 0.2).At(x, 0.11, 0.08); }

// Makes the front and back leg of one side. `z` is the distance of each from the middle, hence the
// step of 2 * z: with 0.3 the legs stand at -0.3 and 0.3.
Mesh FourLegs(Paint paint, float x, float z) {
  return Lathe(paint, {{0.11, 0}, {0.14, 0.45}}, 6).At(x, 0, 0).Row(2, {0, 0, 2 * z});
}

Mesh Leaf(Paint paint, float length) {
  // Widening x alone by 2.6 flattens the tube into a blade, and the second Size keeps those
  // proportions at any length. The leaf starts at the origin and runs along +z, so callers can
  // turn it about its root.
  return Tube(paint, {{0, 0, 0, 0.03}, {0, 0.25, 0.45, 0.1}, {0, 0.2, 1, 0}}, 4).Size(2.6, 1, 1).Size(length);
}

// The origin is the foot of the stalks, which callers sink into a body. The eyeball's centre is
// 0.08 above the tip and its radius is 0.14, so it hides the open end of the tube.
Mesh StalkEyes(Paint stalk, float height) {
  return (Tube(stalk, {{0.12, 0, 0, 0.06}, {0.24, height, 0.05, 0.04}}) +
          Faced(kWhite, 0.14, Oval(kInk, 0.5, 0.55, 8).Front(0.1)).At(0.24, height + 0.08f, 0.05))
      .Pair();
}

Figure Slime() {
  constexpr Paint kJelly = 0x3fd0c0;
  const Mesh flutes = Egg(kJelly.Darker(0.08f), 0.22, 0.2, 0.22).At(0, 0.16, 0.48).Around(8);
  const Mesh cherry =
      Ball(kRed, 0.13).Up(0.2) + Tube(kLeaf, {{0, 0.3, 0, 0.02}, {0.04, 0.45, 0, 0.02}, {0.15, 0.54, 0, 0.015}}, 4);
  // The squashed body is 0.56 * 0.85 = 0.476 high either way from 0.46. It therefore meets the
  // ground below, and its top at about 0.94 carries the cream, placed at 0.93. Fields must follow
  // the order in which Figure declares them.
  return {.gait = Gait::Hop,
          .body = Faced(kJelly, 0.56, CuteEyes() + Gape().Size(0.7)).Size(1, 0.85, 1).Up(0.46) + flutes,
          .head = (Ball(kCream, 0.11).Front(0.14).Around(5) + cherry).At(0, 0.93, -0.05)};
}

Figure Boar() {
  constexpr Paint kHide = 0xa8683a;
  const Mesh tusk = Tube(kCream, {{0.24, 0.42, 0.6, 0.07}, {0.38, 0.52, 0.76, 0.06}, {0.38, 0.78, 0.8, 0}});
  // Tusks, nostrils and horns are written in final coordinates and paired last, outside the body's
  // scaling. The snout runs from z = 0.58 to 0.78, which is where the nostrils sit, so moving one
  // means moving the other.
  return {.body = Faced(kHide, 0.52, AngryEyes()).Size(1, 0.92, 1.3).Up(0.64) +
                  Rod(0xf0a0a0, 0.17, 0.2).Pitch(90).At(0, 0.52, 0.58) +
                  (tusk + Ball(kInk, 0.04).At(0.07, 0.53, 0.78) +
                   Cone(kHide.Darker(0.2f), 0.14, 0.3).Roll(-35).At(0.3, 0.95, 0.25))
                      .Pair() +
                  Cone(0x4a2c1c, 0.13, 0.35, 4).Pitch(-25).Row(4, {0, -0.02, -0.2}).At(0, 0.98, -0.1),
          .leg = FourLegs(0x4a2c1c, 0.28, 0.3),
          .tail = Tube(kHide, {{0, 0.7, -0.6, 0.05}, {0.1, 0.85, -0.8, 0.04}, {-0.05, 1, -0.8, 0}})};
}

Figure Bat() {
  constexpr Paint kFur = 0x7a44a8;
  // Ears and feet are raised first and rolled afterwards, which swings them around the centre of
  // the head: -24 degrees leaves the ears on top, -160 sends the ink cones underneath. The wing is
  // placed at the same x and y as its root, so it turns where it joins.
  return {.gait = Gait::Float,
          .body = (Faced(kFur, 0.38, AngryEyes(kYellow) + Fangs()) +
                   (Cone(kFur, 0.16, 0.42).Up(0.28).Roll(-24) + Cone(kInk, 0.06, 0.2).Up(0.33).Roll(-160)).Pair())
                      .Up(1),
          .wing = Plate(0xc0447a, BatWing(0.85), 0.04).Size(1, 1.3, 1).Pitch(-35).At(0.25, 1, -0.05),
          .wing_root = {0.25, 1, 0}};
}

Figure Apple() {
  // The last two points of the stalk are almost in the same place while the thickness drops from
  // 0.06 to 0, which gives a blunt end instead of a long tip.
  return {.gait = Gait::Hop,
          .body = Faced(kRed, 0.55, CuteEyes() + Gape()).Size(1.08, 0.95, 1).Up(0.68) +
                  Tube(kWood, {{0, 1.1, 0, 0.05}, {-0.06, 1.45, 0, 0.06}, {-0.07, 1.46, 0, 0}}) +
                  Leaf(kGreen, 0.6).Yaw(80).Up(1.25),
          .leg = Foot(kYellow, 0.24)};
}

Figure Toadstool() {
  constexpr Paint kCap = 0x9a3fd0;
  // Cap and spots are both made for radius 1 and scaled together at the end. Onto(1) has to match
  // the radius of the dome, and Front(0.03) keeps the spot above its surface.
  const Mesh spot = Oval(0xc8ff7a, 0.16, 0.16, 8).Front(0.03).Onto(1).Unlit();
  // The cream oval closes the open underside of the dome. Six spots sit 60 degrees apart, and the
  // yaw of 30 puts the upper three between them.
  const Mesh cap = Dome(kCap, 1, 1, 14) + Oval(kCream, 1, 1, 14).Pitch(90) + spot.Pitch(-28).Around(6) +
                   spot.Pitch(-64).Yaw(30).Around(3);
  return {.body = Faced(kCream, 0.42, SleepyEyes() + Gape()).Size(1, 1.15, 1).Up(0.52),
          .head = cap.Size(0.7, 0.55, 0.66).Pitch(-24).At(0, 0.95, -0.14),
          .leg = Foot(kCream.Darker(0.2f), 0.2)};
}

Figure Moth() {
  constexpr Paint kWing = 0xf5a8d8;
  const Mesh eyespot = (Oval(kIndigo, 0.17, 0.17).Front(0.025) + Oval(kYellow, 0.08, 0.08, 8).Front(0.035)).Unlit();
  // The outlines close themselves, so the arcs stop one step short: 324 degrees in 9 steps leaves
  // 36 for the last side, and 315 in 7 leaves 45.
  const Mesh wing = (Plate(kWing, Arc(0.38, 0, 324, 9), 0.03) + eyespot).At(0.45, 0.25, 0) +
                    Plate(kViolet, Arc(0.26, 0, 315, 7), 0.02).At(0.35, -0.25, 0);
  const Mesh feeler = Tube(kYellow, {{0.1, 0.25, 0, 0.02}, {0.2, 0.5, 0.08, 0.07}, {0.38, 0.65, 0.1, 0}}, 4);
  return {.gait = Gait::Float,
          .body = (Faced(kCream, 0.3, CuteEyes(kPlum)) + feeler.Pair()).At(0, 1.15, 0.15) +
                  Hoop(kWhite, 0.2, 0.1, 8).At(0, 0.9, 0.08) + Egg(0xb08a6a, 0.2, 0.34, 0.2).Pitch(25).Up(0.62),
          .wing = wing.Pitch(-35).At(0.08, 0.95, -0.15)};
}

Figure Fairy() {
  constexpr Paint kDress = 0x6fe08a;
  const Mesh wing =
      Plate(0xcffcff, {{0, 0}, {0.3, 0.5}, {0.65, 0.62}, {0.6, 0.25}, {0.25, 0}, {0.48, -0.3}, {0.2, -0.28}}, 0.02);
  // The wand is 0.5 long and leans by 30 degrees from (0.15, 0.75), so it ends near (0.4, 1.18).
  // The plus at (0.45, 1.27) continues that line and has to move with it. On the flower, the first
  // pitch tips each petal and the second tips the whole bloom.
  return {.gait = Gait::Float,
          .body = Cone(kDress, 0.3, 0.6, 8).Up(0.45) + Cone(kSkin, 0.06, 0.25).Pitch(180).At(0.08, 0.47, 0).Pair(),
          .head = (Faced(kSkin, 0.32, CuteEyes(kLeaf.Darker(0.4f)) + Smile()) +
                   Leaf(kPink, 0.5).Pitch(42).Around(6).Pitch(-28).At(0, 0.42, -0.12) +
                   Ball(kYellow, 0.1).At(0, 0.44, -0.13))
                      .Up(1.2),
          .right_hand = Rod(kGold, 0.02, 0.5, 4).Roll(-30).At(0.15, 0.75, 0.15) +
                        Plate(kGreen, Plus(0.15), 0.05).Unlit().At(0.45, 1.27, 0.15),
          .wing = wing.Pitch(-25).At(0.06, 0.92, -0.2)};
}

Figure CannonFlower() {
  // The last two points share the height 0.62, which makes a flat lip. The ink disc lies just
  // below it at 0.6 and is slightly wider than the opening of 0.18, so it fills the muzzle.
  const Mesh barrel =
      Lathe(kLeaf, {{0.24, 0.1}, {0.17, 0.45}, {0.26, 0.62}, {0.18, 0.62}}) + Oval(kInk, 0.19, 0.19).Lay().Up(0.6);
  const Mesh petals = Egg(kOrange, 0.2, 0.06, 0.28).Front(0.52).Around(7).Pitch(65).Front(-0.08);
  // Scaled by 0.8 and pitched forward, the barrel ends 0.62 * 0.8 + 0.15 = 0.65 ahead of the
  // head's centre, well clear of the face at 0.38.
  return {.body = Lathe(0xb5623a, {{0.3, 0}, {0.42, 0.36}, {0.48, 0.38}, {0.48, 0.48}}) +
                  Oval(0x4a2c1c, 0.48, 0.48, 10).Lay().Up(0.46) + Rod(kLeaf, 0.08, 0.7).Up(0.4) +
                  Leaf(kGreen, 0.75).Yaw(80).Up(0.5).Pair(),
          .head = (Faced(kYellow, 0.38, AngryEyes().Up(0.15)) + petals + barrel.Size(0.8).Pitch(90).At(0, -0.13, 0.15))
                      .Up(1.25)};
}

Figure Crab() {
  constexpr Paint kShell = 0xf0583a;
  const Mesh claw = Egg(kShell, 0.26, 0.26, 0.3) + Cone(kCream, 0.13, 0.36).Pitch(70).At(0.08, 0.06, 0.18) +
                    Cone(kCream, 0.09, 0.26).Pitch(85).At(-0.12, 0, 0.18);
  // The arm ends at full thickness because the claw covers the opening. The shoulder repeats the
  // arm's first point, so the joint stays at the root; change both together.
  return {.body = Faced(kShell, 0.5, Grin().Up(0.35)).Size(1.1, 0.62, 0.9).Up(0.48) +
                  StalkEyes(kShell, 0.28).At(0, 0.68, 0.15),
          .arm = Tube(kShell, {{0.4, 0.5, 0.1, 0.08}, {0.65, 0.65, 0.3, 0.08}}) + claw.At(0.66, 0.72, 0.42),
          .leg = Tube(kShell.Darker(0.2f), {{0.35, 0.4, 0, 0.07}, {0.58, 0.38, 0, 0.06}, {0.64, 0, 0, 0}}, 4)
                     .Row(3, {0, 0, 0.22})
                     .Front(-0.15),
          .shoulder = {0.4, 0.5, 0.1}};
}

Figure Vine() {
  constexpr Paint kStem = 0x2f8a3f;
  const Mesh jaw = Dome(0xd03a6a, 0.42, 0.3, 10) + Oval(0x5a1030, 0.42, 0.42, 10).Pitch(90) +
                   Cone(kWhite, 0.07, 0.16, 4).Pitch(180).Front(0.35).Around(8);
  // One jaw serves twice. Moving it forward by 0.35 first leaves the origin near its back edge,
  // which then acts as the hinge: the upper half is pitched up by 42 degrees, the rolled half down
  // by 12, for a gape of 54.
  return {
      .body = Tube(kStem, {{0, 0, 0, 0.3}, {0.1, 0.4, -0.15, 0.15}, {-0.05, 0.8, -0.3, 0.12}, {0, 1.15, -0.2, 0.15}}) +
              Leaf(kLeaf, 0.8).Around(5),
      .head = (jaw.Front(0.35).Pitch(-42) + jaw.Roll(180).Tint(kStem, 0.3).Front(0.35).Pitch(12)).At(0, 1.15, -0.25),
      .arm = Tube(kGreen, {{0.1, 0.3, 0, 0.09},
                           {0.55, 0.45, 0.1, 0.08},
                           {0.8, 0.85, 0.15, 0.07},
                           {0.65, 1.15, 0.2, 0.05},
                           {0.55, 0.98, 0.25, 0}}),
      .shoulder = {0.1, 0.3, 0}};
}

Figure Mouse() {
  constexpr Paint kFur = 0xa8b0c4;
  const Mesh ear =
      (Rod(kFur, 0.26, 0.05, 10) + Oval(kPink, 0.18, 0.18, 10).Lay().Up(0.06)).Pitch(65).At(0.35, 0.42, -0.05);
  // The snout is a cone from z = 0.28 with length 0.26, so the nose ball at 0.54 sits on its tip.
  // The neck joint lies at the height of the leaf-green collar, which hides the seam.
  return {.body = Egg(kFur, 0.32, 0.34, 0.4).At(0, 0.4, -0.1) + Hoop(kGreen, 0.24, 0.07, 8).At(0, 0.6, 0.08) +
                  Leaf(kGreen, 0.6).Yaw(140).Up(0.6),
          .head = (Faced(kFur, 0.36, CuteEyes()) + ear.Pair() + Cone(kCream, 0.15, 0.26).Pitch(90).At(0, -0.1, 0.28) +
                   Ball(kPink, 0.06).At(0, -0.1, 0.54))
                      .At(0, 0.88, 0.12),
          .leg = Foot(kPink, 0.2),
          .tail = Tube(
              kPink, {{0, 0.3, -0.45, 0.05}, {0.3, 0.3, -0.75, 0.04}, {0.6, 0.6, -0.7, 0.035}, {0.55, 0.95, -0.6, 0}}),
          .neck = {0, 0.6, 0.1}};
}

Figure Angler() {
  constexpr Paint kScales = 0x2f6f8f;
  const Mesh fin = Plate(kCyan, {{0, 0}, {0.4, 0.3}, {0.32, 0}, {0.4, -0.3}}, 0.04);
  // The face belongs to the body, and the head holds just the lure, so the lure can move by
  // itself. Its ball encloses the stalk's last point. One fin, with its root at the origin, serves
  // as back fin, side fin and enlarged tail.
  return {
      .gait = Gait::Float,
      .body = Faced(kScales, 0.55, HollowEyes(kYellow).Size(0.8).Up(0.22) + Fangs().Size(2, 1.4, 1).Up(0.25))
                  .Size(1, 0.92, 1.1)
                  .Up(0.75) +
              fin.Turn(0, 90, 50).At(0, 1.1, -0.2),
      .head = Tube(kScales,
                   {{0, 1.2, 0.1, 0.04}, {0, 1.65, 0.2, 0.03}, {0.15, 1.8, 0.5, 0.025}, {0.25, 1.6, 0.7, 0.02}}, 4) +
              (Ball(kYellow, 0.13).Unlit() + Halo(kYellow, 0.4).Light(0.7).Pitch(-40)).At(0.25, 1.52, 0.72),
      .wing = fin.At(0.48, 0.65, 0),
      .tail = fin.Size(1.4).Yaw(90).At(0, 0.75, -0.5),
      .wing_root = {0.48, 0.65, 0}};
}

Figure Ram() {
  const Mesh horn = Tube(kGold, {{0.18, 0.2, 0, 0.13},
                                 {0.42, 0.32, -0.05, 0.13},
                                 {0.6, 0.1, -0.05, 0.11},
                                 {0.52, -0.14, 0.08, 0.08},
                                 {0.42, -0.04, 0.25, 0}});
  // The fleece has no solid core: six overlapping balls form a ring and a seventh fills the top.
  // The horns start inside the head, which hides their open ends.
  return {
      .body =
          (Ball(kCream, 0.3, 8).Front(0.3).Around(6) + Ball(kWhite, 0.38, 8).Up(0.2)).Size(1, 1, 1.1).At(0, 0.65, -0.1),
      .head = (Faced(0x5a4a62, 0.33, AngryEyes()) + horn.Pair() + Ball(kWhite, 0.18).Up(0.3)).At(0, 0.88, 0.5),
      .leg = FourLegs(0x5a4a62, 0.26, 0.26).Front(-0.08)};
}

Figure Slug() {
  constexpr Paint kOoze = 0xa8d840;
  // Pairing before the row gives six spots, and the row climbs by 0.1 per step to follow the
  // rising back.
  return {
      .gait = Gait::Hop,
      .body = Tube(kOoze, {{0, 0.1, -0.7, 0}, {0, 0.22, -0.42, 0.26}, {0, 0.32, 0, 0.36}, {0, 0.55, 0.3, 0.32}}, 8) +
              Ball(kViolet, 0.13).At(0.14, 0, 0).Pair().Row(3, {0, 0.1, 0.24}).At(0, 0.48, -0.3) +
              Dome(0x7a30b0, 0.58, 0.08).Size(1, 1, 1.1).Front(-0.1),
      .head = (Faced(kOoze, 0.34, Gape().Size(1.6).Up(0.5)) + StalkEyes(kOoze, 0.35).Up(0.22)).At(0, 0.68, 0.35),
      .neck = {0, 0.5, 0.3}};
}

Figure Salamander() {
  constexpr Paint kHide = 0xf2702a;
  // The tail ends with an open tube at y = 0.8; its flame starts at 0.75, so the opening is
  // covered.
  return {.body = Egg(kHide, 0.32, 0.26, 0.52).At(0, 0.38, -0.1) +
                  Flame(kRed, kYellow, 0.11, 0.42).Row(3, {0, 0, 0.24}).At(0, 0.55, -0.2),
          .head = (Faced(kHide, 0.38, AngryEyes(kYellow) + Grin()).Size(1.15, 0.85, 1.05) +
                   Cone(kRed, 0.1, 0.4, 4).Row(2, {0, 0, -0.15}).Roll(-55).At(0.32, 0.12, -0.1).Pair())
                      .At(0, 0.68, 0.42),
          .leg = Tube(kHide, {{0.2, 0.35, 0, 0.11}, {0.48, 0.28, 0.03, 0.09}, {0.55, 0, 0.1, 0.11}})
                     .Row(2, {0, 0, 0.55})
                     .Front(-0.1),
          .tail = Tube(kHide, {{0, 0.38, -0.5, 0.18}, {0.2, 0.45, -0.85, 0.12}, {0.35, 0.8, -0.9, 0.05}}) +
                  Flame(kRed, kYellow, 0.2, 0.65).At(0.35, 0.75, -0.9),
          .neck = {0, 0.5, 0.3}};
}

Figure Jellyfish() {
  const Mesh tentacle = Tube(
      kWhite, {{0, 0.9, 0.28, 0.07}, {0.08, 0.62, 0.42, 0.06}, {-0.06, 0.38, 0.36, 0.05}, {0.05, 0.12, 0.52, 0}}, 4);
  // The blend runs downwards from 0.8 to 0.2, leaving the strands white at the bell and cyan at
  // the tips. The tail's root is on the axis rather than on one strand, so the six swing as one.
  // The bolts circle at 0.82, outside the bell's 0.57.
  return {.gait = Gait::Float,
          .body = Faced(0xffe070, 0.52, CuteEyes(kIndigo)).Size(1.1, 0.8, 1.1).Up(1.12) +
                  Ball(kCyan, 0.13, 6).At(0, 0.9, 0.5).Around(10),
          .tail = tentacle.Blend(kCyan, 0.8, 0.2).Around(6),
          .orbit = Plate(kYellow, Bolt(0.22), 0.04).Unlit().At(0, 1.2, 0.82).Around(3),
          .tail_root = {0, 0.9, 0}};
}

}  // namespace

// Every call builds the meshes afresh. A new figure appears in the list once it is added here with
// its name.
std::vector<Monster> Beasts() {
  return {{"slime", Slime()},
          {"boar", Boar()},
          {"bat", Bat()},
          {"apple", Apple()},
          {"toadstool", Toadstool()},
          {"moth", Moth()},
          {"fairy", Fairy()},
          {"crab", Crab()},
          {"cannonflower", CannonFlower()},
          {"vine", Vine()},
          {"mouse", Mouse()},
          {"angler", Angler()},
          {"ram", Ram()},
          {"slug", Slug()},
          {"salamander", Salamander()},
          {"jellyfish", Jellyfish()}};
}

}  // namespace cd::content

/*
 * Builds monsters from simple solids, each as a Figure that Rig later splits into parts. Arms and
 * legs are modelled for the +x side alone, because Rig mirrors them, while things held go into
 * right_hand or left_hand, which it does not mirror. Heads are shaped around the origin and lifted
 * into place last, so that tilts turn them about their own centre. Corpse, Scarecrow, Bomb and
 * Knight take paints, features or a weapon, so that one shape can serve several figures. Haunts()
 * lists the finished monsters under their names.
 */
#include "content/models/figures/monsters.h"
#include "content/models/figures/people.h"

namespace cd::content {
namespace {

constexpr Paint kBone = 0xeee6d0;
constexpr Paint kStraw = 0xe6c060;

/// A small person's arms and legs.
Figure Limbs(Paint arms, Paint legs) {
  // The arm starts at the default shoulder's height of 0.82 and ends at kHand, and the leg starts
  // at 0.46, just above the default hip, so a figure built on this can keep the default joints.
  return {.arm = Tube(arms, {{0.16, 0.82, 0, 0.07}, {kHand, 0.06}}, 5) + Ball(arms, 0.09).At(kHand),
          .leg = Tube(legs, {{0.12, 0.46, 0, 0.08}, {0.14, 0.08, 0, 0.06}}, 5) +
                 Ball(legs, 0.099).Size(1, 0.9, 1.5).At(0.14, 0.08, 0.04)};
}

Figure SpinTop() {
  const Mesh top = Lathe(kWood, {{0, 0}, {0.08, 0.15}, {0.62, 0.55}}, 12) + Rod(kRed, 0.68, 0.14, 12).Up(0.55) +
                   Circle(kYellow, 0.52, 0.12, 12).Lay().Up(0.7);
  // A second pair of eyes is yawed by 180 degrees, so that the spinning top has a face at its
  // front and at its back.
  return {.gait = Gait::Spin,
          .body = top + Cone(kSteel, 0.1, 0.28, 4).Pitch(90).At(0, 0.62, 0.64).Around(6) +
                  Faced(kBlue, 0.38, AngryEyes()).Up(0.85) + Wear(AngryEyes(), 0.38).Yaw(180).Up(0.85) +
                  Rod(kWood, 0.06, 0.3).Up(1.2)};
}

Figure Acolyte() {
  constexpr Paint kHabit = 0x3f8fd8;
  Figure acolyte = Limbs(kHabit, kWood);
  acolyte.body = Garment(kHabit, 0.1, 0.42) + Hoop(kGold, 0.4, 0.04).Up(0.12) +
                 Plate(kGold, Heart(0.12), 0.04).Pitch(-15).At(0, 0.48, 0.3);
  // The cream patch is at 0.15 and the features start from 0.16, so the eyes and the smile stay in
  // front of it when Faced wraps them all together.
  acolyte.head =
      (Faced(kHabit, 0.42, Oval(kCream, 0.68, 0.6).Front(0.15) + (SleepyEyes() + Smile()).Size(0.85).Front(0.16)) +
       Ball(kHabit, 0.14).At(0.3, 0.32, 0).Pair() + Hoop(kYellow, 0.24, 0.035).Unlit().Up(0.62))
          .Up(1.2);
  acolyte.right_hand = Held(Rod(kWood, 0.03, 1.1, 5).Up(-0.3) + Hoop(kGold, 0.16, 0.035, 8).Pitch(90).Up(0.92) +
                            Ball(kGreen, 0.09).Unlit().Up(0.92));
  return acolyte;
}

Figure Mirror() {
  // The plate below is 0.08 thick, so its front is at 0.04; the glass at 0.045 and the face at
  // 0.05 lie just before it.
  const Mesh glass = Oval(0xa8e0f0, 0.42, 0.58).Blend(kIndigo, 0.5, -0.9).Unlit().Front(0.045) +
                     Painted(AngryEyes(kRed) + Grin(), 0.5).Front(0.05);
  // Eleven steps of 30 degrees stop at 330, because a point at 360 would repeat the first one.
  const Mesh mirror = Plate(kPlum, Arc(0.45, 0, 330, 11), 0.08).Size(1, 1.35, 1) +
                      Hoop(kGold, 0.46, 0.07).Pitch(90).Size(1, 1.35, 1) + glass + Gem(kRed, 0.12, 0.32).Up(0.78) +
                      Cone(kGold, 0.09, 0.3).Roll(-45).At(0.36, 0.5, 0).Pair() +
                      Cone(kGold, 0.1, 0.35).Pitch(180).Up(-0.62);
  return {.gait = Gait::Float,
          .body = mirror.Pitch(-18).Up(1.05),
          .orbit = Gem(kCyan, 0.08, 0.3, 3).At(0, 0.8, 0.78).Around(4)};
}

Figure WalkingBomb() {
  // The bomb already rests on height 0 by itself; the lift of 0.15 makes room for the feet.
  return {.body = Bomb(0x3a3c58, AngryEyes() + Grin(kOrange)).Up(0.15),
          .leg = Egg(kOrange, 0.16, 0.12, 0.22).At(0.25, 0.11, 0.1)};
}

// Neck and shoulder are given, because the default shoulder at x = 0.22 lies deep inside this wide
// body, and arms that hang at 0.62 would swing about a point far from their tops.
Figure Golem() {
  constexpr Paint kStone = 0x968c80;
  return {.body = Rock(kStone, 0.58, 1).Size(1.05, 1, 0.85).Up(0.9) + Gem(kCyan, 0.13, 0.34).Unlit().At(0, 0.95, 0.48) +
                  Rock(kLeaf, 0.22, 7).Size(1.3, 0.5, 1.3).At(-0.35, 1.32, -0.1),
          .head = (Brick(kStone, 0.52, 0.4, 0.46, 0.08) + Rect(kCyan, 0.12, 0.08).Unlit().At(0.12, 0.02, 0.24).Pair())
                      .At(0, 1.55, 0.15),
          .arm = Rock(kStone, 0.27, 2).At(0.62, 1.15, 0) +
                 Rock(kStone.Darker(0.15f), 0.32, 3).Size(0.9, 1.25, 1).At(0.72, 0.58, 0.12),
          .leg = Brick(kStone.Darker(0.25f), 0.34, 0.46, 0.44, 0.08).At(0.26, 0.23, 0),
          .neck = {0, 1.35, 0.1},
          .shoulder = {0.6, 1.15, 0}};
}

Figure Jester() {
  Figure jester = Limbs(kWhite, kViolet);
  // The second horn is flipped by hand instead of with Pair, because the two have different
  // paints.
  const auto horn = [](Paint paint) {
    return Tube(paint, {{0.1, 0.2, -0.05, 0.27},
                        {0.38, 0.55, -0.05, 0.17},
                        {0.65, 0.55, -0.05, 0.08},
                        {0.76, 0.32, -0.05, 0}}) +
           Ball(kGold, 0.08).At(0.76, 0.27, -0.05);
  };
  jester.head = (Faced(kWhite, 0.4, CuteEyes(kPlum) + Grin(kRed)) + Ball(kRed, 0.08).Front(0.42) + horn(kRed) +
                 horn(0x2fb8a8).Flip())
                    .Up(1.25);
  jester.body = Ball(kViolet, 0.3).Up(0.6) + Plate(kYellow, Star(8, 0.42, 0.26), 0.05).Pitch(90).Up(0.88);
  // Roll follows Around, so the ring is tilted as a whole; rolled first, the balls would still
  // circle on a level path.
  jester.orbit = Ball(kOrange, 0.09).Front(0.75).Around(3).Roll(20).Up(0.8);
  return jester;
}

Figure Archer() {
  Figure archer = Limbs(kBone, kBone);
  archer.head = (Faced(kBone, 0.4, HollowEyes(kRed) + Grin().Size(0.6, 1, 1).Up(-0.1)) +
                 Cone(kLeaf, 0.42, 0.55, 8).Up(0.2).Pitch(-30) + Gem(kRed, 0.06, 0.5, 4).Roll(-30).At(0.33, 0.5, -0.1))
                    .Up(1.25);
  archer.body = Rod(kBone, 0.05, 0.5, 5).Up(0.4) + Hoop(kBone, 0.16, 0.035, 8).Row(3, {0, 0.12, 0}).Up(0.7) +
                Cone(kLeaf, 0.27, 0.25).Up(0.33) +
                (Rod(kWood, 0.1, 0.5, 6) + Gem(kWhite, 0.08, 0.3, 4).Up(0.6)).Roll(30).At(0, 0.5, -0.25);
  // The string, 1.2 long and lowered by 0.6, meets the tips of the bow at -0.6 and 0.6. The yaw
  // turns the bow's bulge partly forwards.
  archer.right_hand =
      (Tube(kWood,
            {{0, -0.6, 0, 0.02}, {0.22, -0.35, 0, 0.04}, {0.26, 0, 0, 0.05}, {0.22, 0.35, 0, 0.04}, {0, 0.6, 0, 0.02}},
            4) +
       Rod(kWhite, 0.012, 1.2, 3).Up(-0.6))
          .Yaw(-35)
          .At(0.42, 0.7, 0.1);
  return archer;
}

Figure Tombstone() {
  constexpr Paint kStone = 0x8088a0;
  // The arc runs from the right side over the top to the left, so the two floor corners must
  // follow as left, then right, to close the outline without crossing it.
  Outline slab = Arc(0.48, 0, 180, 6, {0, 0.9});
  slab.insert(slab.end(), {{-0.48, 0}, {0.48, 0}});
  const Mesh face =
      Painted(HollowEyes(kViolet) + Grin(), 0.6).At(0, 0.78, 0.15) + Polygon(kInk, Bolt(0.15)).At(0.1, 1.2, 0.16);
  // The bony arm rises from the floor, and the shoulder is the tube's first point, so that the arm
  // turns where it leaves the ground.
  return {.body = Dome(0x5a4030, 0.75, 0.25).Faceted() + (Plate(kStone, slab, 0.3) + face).Turn(-14, 0, 5),
          .arm = Tube(kBone, {{0.55, 0, 0.35, 0.05}, {0.62, 0.4, 0.42, 0.04}}, 4) +
                 Cone(kBone, 0.05, 0.22, 4).Row(3, {0.07, 0, 0}).At(0.62, 0.38, 0.42),
          .orbit = Flame(kViolet, kCyan, 0.11, 0.36).At(0, 1, 0.8).Around(2),
          .shoulder = {0.55, 0, 0.35}};
}

Figure Snowman() {
  constexpr Paint kSnow = 0xf0f6ff;
  return {.gait = Gait::Hop,
          .body = Ball(kSnow, 0.54).Up(0.48) + Hoop(kRed, 0.32, 0.09, 10).Up(0.95) +
                  Ball(kInk, 0.055).Row(2, {0, 0.2, -0.05}).At(0, 0.62, 0.51),
          .head = (Faced(kSnow, 0.38, AngryEyes(kCyan)) + Cone(kOrange, 0.08, 0.36).Pitch(90).At(0, -0.04, 0.34) +
                   Lathe(kBlue, {{0.3, 0}, {0.22, 0.36}, {0, 0.36}}).Up(0.28).Turn(-15, 0, 14))
                      .Up(1.25),
          .arm = Tube(kWood, {{0.4, 0.7, 0, 0.04}, {0.72, 0.85, 0.15, 0.04}}, 4) + Ball(kRed, 0.19).At(0.76, 0.9, 0.18),
          .shoulder = {0.4, 0.7, 0}};
}

Figure Eyeball() {
  const Mesh iris = Spot(kCyan, kIndigo, 0.55).Front(0.07) + Oval(kInk, 0.16, 0.36, 8).Front(0.11) +
                    Oval(kWhite, 0.1, 0.1, 6).At(0.22, 0.22, 0.13);
  const Mesh hat = Rod(kIndigo, 0.52, 0.04, 12) + Hoop(kGold, 0.3, 0.045, 10).Up(0.07) +
                   Tube(kIndigo, {{0, 0, 0, 0.32}, {0, 0.4, 0, 0.15}, {0.25, 0.65, 0, 0}}, 8);
  // There is no arm mesh, so Rig makes the right arm out of the staff alone and leaves the left
  // one out.
  return {
      .gait = Gait::Float,
      .body = (Faced(kWhite, 0.45, iris) + hat.Up(0.36).Pitch(-32)).Up(1) +
              Tube(kViolet, {{0, 0.7, 0.15, 0.13}, {0, 0.45, 0.32, 0.08}, {0, 0.32, 0.55, 0}}, 5).Around(5),
      .right_hand = Rod(kWood, 0.03, 0.9, 5).At(0.62, 0.35, 0.2) + Gem(kPink, 0.13, 0.34).Unlit().At(0.62, 1.35, 0.2)};
}

Figure Grimoire() {
  constexpr Paint kCover = 0x8a2438;
  // Moving everything by 0.33, half the cover's width, puts the inner edge at x = 0. The later yaw
  // of -14 thus turns this half about the spine and brings its outer edge forwards, and Pair adds
  // the other half.
  const Mesh half = (Box(kCover, 0.66, 0.9, 0.06) + Box(kCream, 0.58, 0.8, 0.12).At(-0.03, 0, 0.07) +
                     Rect(kWood, 0.36, 0.03).Row(2, {0, 0.1, 0}).At(0, -0.25, 0.14) +
                     Gem(kGold, 0.08, 0.2, 4).At(0.31, 0, 0).Row(2, {0, 0.86, 0}))
                        .At(0.33, 0, 0);
  return {
      .gait = Gait::Float,
      .body = (half.Yaw(-14).Pair() + Painted(AngryEyes(kViolet), 0.75).At(0, 0.05, 0.24) +
               Plate(kRed, {{-0.06, 0}, {0.06, 0}, {0.08, -0.45}, {0, -0.36}, {-0.08, -0.45}}, 0.02).At(0, -0.35, 0.12))
                  .Pitch(-32)
                  .Up(1),
      .orbit = (Rect(kCream, 0.2, 0.28) + Polygon(kViolet, Star(4, 0.09, 0.03)).Front(0.01))
                   .Unlit()
                   .Pitch(-55)
                   .At(0, 0.5, 0.8)
                   .Around(5)};
}

Figure Ghost() {
  constexpr Paint kSheet = 0xeef0ff;
  return {.gait = Gait::Float,
          .body = Faced(kSheet, 0.48, CuteEyes() + Gape() + Oval(kCyan, 0.07, 0.13, 6).At(0.5, -0.28, 0.03)).Up(1.1) +
                  Tube(kSheet,
                       {{0, 1, 0, 0.46}, {0, 0.62, -0.1, 0.36}, {0.15, 0.35, -0.35, 0.17}, {0.42, 0.4, -0.6, 0}}, 10)
                      .Blend(0x9aa8f0, 0.9, 0.2),
          .arm = Tube(kSheet, {{0.35, 0.85, 0.1, 0.13}, {0.55, 0.85, 0.35, 0.1}, {0.55, 0.7, 0.5, 0}}),
          .right_hand = (Ball(kOrange, 0.15).Unlit() + Rod(kInk, 0.08, 0.36, 6).Up(-0.18)).At(0.55, 0.5, 0.5)};
}

Figure JackInTheBox() {
  Mesh spring;
  for (const float y : {0.68f, 0.8f, 0.92f}) spring += Hoop(kSteel, 0.14, 0.03, 8).Roll(12).Up(y);
  // Front(0.4) moves the back edge of the 0.8 deep lid to the origin, so the pitch swings it open
  // about that edge before it goes to the rear rim. The dark square at 0.63 lies just above the
  // box's top at 0.62 and passes for the opening. The neck is lowered to 0.6, so the head turns
  // about the foot of the spring.
  return {
      .gait = Gait::Hop,
      .body = (Brick(0x2fa8b8, 0.85, 0.62, 0.85, 0.05) + Polygon(kYellow, Star(5, 0.24, 0.1)).Front(0.435).Around(4))
                  .Up(0.31) +
              Rect(kInk, 0.7, 0.7).Lay().Up(0.63) +
              Box(kPink, 0.85, 0.06, 0.8).Front(0.4).Pitch(-115).At(0, 0.62, -0.42) + spring,
      .head = (Faced(kYellow, 0.34, CuteEyes() + Fangs()) + Cone(kRed, 0.2, 0.42).Up(0.27) + Ball(kWhite, 0.07).Up(0.7))
                  .Up(1.25),
      .arm = Tube(kSteel, {{0.3, 0.6, 0, 0.03}, {0.62, 0.9, 0.1, 0.03}}, 4) + Ball(kWhite, 0.14).At(0.66, 0.96, 0.1),
      .neck = {0, 0.6, 0}};
}

}  // namespace

Figure Corpse(Paint skin, Paint rags) {
  Figure corpse = Limbs(skin, skin);
  // Replaces the arms from Limbs with arms that reach forwards to z = 0.66, where the last radius
  // of 0 closes the end.
  corpse.arm =
      Tube(skin, {{0.2, 0.8, 0, 0.07}, {0.34, 0.76, 0.5, 0.055}, {0.34, 0.64, 0.64, 0.07}, {0.34, 0.55, 0.66, 0}}, 5);
  corpse.body = Garment(rags, 0.4, 0.26) + Cone(rags, 0.09, 0.2, 4).Pitch(180).At(0, 0.42, 0.19).Around(6);
  corpse.head =
      (Faced(skin, 0.42, HollowEyes(kYellow) + Gape()) + Hoop(kCream, 0.35, 0.06, 10).Up(0.24).Turn(-22, 0, 14) +
       Cone(kInk, 0.03, 0.25, 3).Roll(-20).Around(3).Up(0.38))
          .Roll(10)
          .At(0, 1.22, 0.06);
  return corpse;
}

Figure Scarecrow(Paint coat, const Mesh& features) {
  const Mesh hat =
      Lathe(kStraw, {{0, 0}, {0.58, 0}, {0.28, 0.1}, {0.18, 0.34}, {0, 0.38}}) + Hoop(kRed, 0.27, 0.04, 10).Up(0.13);
  // Without a leg mesh it stands on its pole alone. The straws of a hand are spread around the
  // vertical first and then rolled by -90 degrees, so that they fan out of the sleeve along +x.
  return {.gait = Gait::Hop,
          .body = Rod(kWood, 0.05, 0.6, 5) + Garment(coat, 0.42, 0.3) +
                  Cone(kStraw, 0.09, 0.22, 4).Pitch(170).At(0, 0.44, 0.2).Around(6),
          .head = (Faced(0xe2c49a, 0.37, features) + hat.Up(0.26).Pitch(-28)).Up(1.22),
          .arm = Tube(coat, {{0.1, 0.8, 0, 0.1}, {0.6, 0.84, 0, 0.12}}) +
                 Cone(kStraw, 0.06, 0.28, 4).Pitch(22).Around(3).Roll(-90).At(0.56, 0.84, 0)};
}

Mesh Bomb(Paint paint, const Mesh& features) {
  // A ball of radius 0.55 lifted by 0.55 just touches the floor. The features must still be flat,
  // since Faced wraps them.
  return Faced(paint, 0.55, features).Up(0.55) + Rod(kGold, 0.17, 0.16).Up(1.05) +
         Tube(kCream, {{0, 1.2, 0, 0.035}, {0.05, 1.38, 0, 0.035}, {0.2, 1.44, 0, 0.03}}, 4) +
         Flame(kRed, kYellow, 0.1, 0.3).At(0.23, 1.38, 0);
}

Figure Knight(Paint armour, Paint plume, const Mesh& weapon) {
  Figure knight = Limbs(armour, armour.Darker(0.2f));
  const Mesh visor = Stroke(kInk, {{-0.7, 0}, {-0.35, -0.03}, {0, -0.05}, {0.35, -0.03}, {0.7, 0}}, 0.36).Front(0.04) +
                     Oval(kYellow, 0.1, 0.1, 6).At(0.3, -0.02, 0.07).Pair();
  knight.head = (Faced(armour, 0.42, visor) +
                 Tube(plume, {{0, 0.38, 0.1, 0.05}, {0, 0.64, 0, 0.14}, {0, 0.6, -0.35, 0.15}, {0, 0.25, -0.62, 0}}))
                    .Up(1.25);
  knight.body = Garment(armour, 0.34, 0.33) + Hoop(plume, 0.28, 0.04, 10).Up(0.5);
  knight.arm += Dome(armour.Lighter(0.2f), 0.19, 0.17, 8).Roll(-30).At(0.28, 0.76, 0);
  knight.right_hand = Held(weapon);
  // Rig does not mirror the left hand, so the shield is placed at negative x. The star is 0.09
  // thick against the shield's 0.06 and so stands out by 0.015 on each face.
  knight.left_hand = (Plate(plume, Shield(0.3), 0.06) + Plate(kGold, Star(4, 0.18, 0.06), 0.09))
                         .Turn(-15, -25, 0)
                         .At(-0.46, 0.58, 0.18);
  return knight;
}

std::vector<Monster> Haunts() {
  // Lowering the shaft by 0.15 leaves a short end below the origin, where the hand grips it.
  const Mesh hammer =
      Rod(kWood, 0.04, 1, 5).Up(-0.15) + (Brick(kIron, 0.4, 0.4, 0.66, 0.07) + Box(kGold, 0.43, 0.43, 0.1)).Up(0.9);
  return {{"spintop", SpinTop()},
          {"vq", Corpse(0xb09a78, 0x6a5a52)},
          {"acolyte", Acolyte()},
          {"mirror", Mirror()},
          {"uy", WalkingBomb()},
          {"golem", Golem()},
          {"jester", Jester()},
          {"archer", Archer()},
          {"knight", Knight(0x6a7090, kRed, hammer)},
          {"tombstone", Tombstone()},
          {"snowman", Snowman()},
          {"rw", Scarecrow(kPlum, HollowEyes(kOrange) + Grin())},
          {"eyeball", Eyeball()},
          {"grimoire", Grimoire()},
          {"ghost", Ghost()},
          {"jackbox", JackInTheBox()}};
}

}  // namespace cd::content

/*
 * Models the people of the mansion from simple solids. Person() supplies the bare head, face,
 * sleeves and legs that each of them starts from, and the character's function then adds hair,
 * clothes and held things to the parts of that figure. Head pieces are shaped around the origin
 * and moved into place by OnHead(), once only, since a second call would lift them again. Blends
 * go by height, so it matters whether they run before or after such a move.
 */
#include "content/models/figures/people.h"

namespace cd::content {
namespace {

Mesh OnHead(const Mesh& mesh) { return mesh.At(kHeadCentre); }

// Features are drawn for a head of radius 1 and must be scaled before they are moved, or the move
// would be scaled too.
Mesh FaceOf(const Mesh& features) { return OnHead(features.Size(kHeadRadius)); }

/// A tuft that lies on the head from the crown down to `end` degrees above the eyes' level, at `yaw`.
Mesh Lock(Paint paint, float yaw, float end, float width) {
  std::vector<glm::vec4> knots;
  // The path runs 0.025 outside the skull, so the hair doesn't sink into the skin.
  const Outline path = Arc(kHeadRadius + 0.025f, 78, end, 4);
  // The shares thicken the tuft from the crown and taper it to a point. There are five, and
  // knots.size() picks the path point for each, so the path needs at least five points.
  for (const float share : {0.5f, 0.95f, 1.0f, 0.7f, 0.0f}) {
    knots.emplace_back(0, path[knots.size()].y, path[knots.size()].x, share * 0.075f);
  }
  // Stretches the tube sideways only: a width of 0.13 scales x by about 1.73 and leaves the
  // thickness at 0.075. This has to come before the yaw, while the tuft still lies across x = 0.
  return Tube(paint, knots, 5).Size(width / 0.075f, 1, 1).Yaw(yaw);
}

// Takes hair that is still centred on the origin: the heights 0.15 and 0.65 are measured from the
// middle of the head.
Mesh Sheen(const Mesh& hair, Paint paint) { return OnHead(hair.Blend(paint.Lighter(0.3f), 0.15, 0.65)); }

/// A head of hair with a fringe, and locks that frame the face.
Mesh Hair(Paint paint) {
  // The cap is larger than the head but set back, so its front reaches z = 0.565 - 0.08 = 0.485,
  // short of the skull's 0.52, and the face stays clear.
  const Mesh cap = Ball(paint, 0.565, 16).At(0, 0.065, -0.08);
  const Mesh side = Lock(paint, 27, 15, 0.13) + Lock(paint, 52, 4, 0.12) + Lock(paint, 72, -36, 0.11);
  return Sheen(cap + side.Pair() + Lock(paint, 0, 6, 0.13), paint);
}

Mesh LongHair(Paint paint) {
  const Mesh fall =
      Tube(paint, {{0, 0.1, -0.36, 0.2}, {0, -0.3, -0.42, 0.21}, {0, -0.65, -0.42, 0.15}, {0, -0.95, -0.5, 0}});
  // Hair() is already on the head, so only the long strands go through OnHead() here.
  return Hair(paint) +
         OnHead((fall + (fall.Yaw(36) + fall.Yaw(70).Size(1, 0.85, 1)).Pair()).Blend(paint.Darker(0.2f), -0.2, -0.9));
}

// Each cone leans by `pitch` before the ring is made, so the spikes fan out from the crown; the
// second pitch then tips the whole ring.
Mesh Spikes(Paint paint, float length, float pitch, int count) {
  return Sheen(Cone(paint, 0.17, length, 5).Up(0.48).Pitch(-pitch).Around(count).Pitch(-22).At(0, 0.05, -0.06), paint);
}

Mesh Ears(Paint skin, float length) {
  return OnHead(Cone(skin, 0.11, length).Size(1, 1, 0.5).Roll(-70).At(0.47, -0.1, 0.04).Pair());
}

Mesh Buttons(Paint paint) { return Ball(paint, 0.028).Row(3, {0, 0.11, -0.018}).At(0, 0.62, 0.245); }

Mesh Collar(Paint paint, float thickness) { return Hoop(paint, 0.2, thickness).Up(0.87); }

Mesh Frill(Paint paint, float radius, float height) {
  return Egg(paint, 0.1, 0.05, 0.06).At(0, height, radius).Around(12);
}

/// A balance one unit tall.
Mesh Scales() {
  // Cords and pan share the beam's heights: the cords start at 0.8, the height of the beam's tip,
  // so moving the pan by 0.6 along x is enough to hang it there.
  const Mesh cord = Tube(kCream, {{0, 0.8, 0, 0.01}, {0.17, 0.42, 0, 0.01}}, 3).Around(3);
  const Mesh pan = cord + Lathe(kGold, {{0, 0.33}, {0.14, 0.36}, {0.2, 0.43}, {0, 0.4}});
  return Lathe(kGold, {{0.22, 0}, {0.06, 0.1}, {0.035, 0.5}, {0.035, 0.85}}, 8) + Gem(kRed, 0.07, 0.2).Up(0.92) +
         (Tube(kGold, {{0, 0.8, 0, 0.035}, {0.3, 0.86, 0, 0.028}, {0.6, 0.8, 0, 0.02}}) + pan.At(0.6, 0, 0)).Pair();
}

}  // namespace

Figure Person(const Look& look, Paint skin, Paint sleeves, Paint legs, Paint shoes) {
  Figure figure;
  // The chin is lit as if it faced forwards: a face in its own shadow looks grimy.
  figure.head = OnHead(Ball(skin, kHeadRadius, 18).Edit([](Mesh::Vertex& vertex) {
    // Squeezes the normal's height from -1..1 into -0.1..0.7. A chin normal of (0, -0.6, 0.8) gets
    // a height of 0.06 and so points almost straight ahead. The result is no longer of length 1,
    // hence the normalize.
    vertex.normal.y = 0.3f + 0.4f * vertex.normal.y;
    vertex.normal = glm::normalize(vertex.normal);
  }));
  figure.face = FaceOf(Features(look));
  // The order matters, because Doll() replaces the shape at index 2. Each shape is a whole face,
  // not a difference from the neutral one.
  for (const Expression& shape :
       {Expression{.shut = true}, {.mouth = 1}, {.mouth = 0.12, .brows = 0.05}, {.shut = true}}) {
    figure.face_shapes.push_back(FaceOf(Features(look, shape)));
  }
  // Only the +x arm and leg are modelled. The sleeve ends just short of kHand, where the ball of
  // the hand covers its end.
  figure.arm =
      Tube(sleeves, {{0.14, 0.85, 0, 0}, {0.22, 0.8, 0, 0.085}, {0.38, 0.58, 0.03, 0.1}, {0.39, 0.57, 0.03, 0}}, 8) +
      Ball(skin, 0.085, 8).At(kHand);
  figure.leg =
      Tube(legs, {{0.12, 0.46, 0, 0.1}, {0.13, 0.1, 0, 0.075}}) + Egg(shoes, 0.105, 0.09, 0.15).At(0.13, 0.085, 0.035);
  return figure;
}

Mesh Garment(Paint paint, float hem, float flare) {
  // The outline climbs from the hem to the neck. Its third point lies midway between the hem and
  // (0.3, 0.6): a hem of 0.3 with a flare of 0.33 puts it at (0.315, 0.45). Keep the hem below
  // 0.6, or the outline folds back on itself.
  const Outline profile{{0, hem + 0.02}, {flare, hem}, {(flare + 0.3) / 2, (hem + 0.6) / 2},
                        {0.25, 0.62},    {0.22, 0.82}, {0.1, 0.94}};
  return Lathe(paint, profile, 14).Blend(paint.Darker(0.15f), 0.7, hem);
}

// Turns before moving, so the thing pivots about its own origin, which is where the hand grips it.
Mesh Held(const Mesh& thing) { return thing.Turn(32, 0, -22).At(kHand); }

// The blade's shoulders sit 0.14 below the tip and its base at 0.12, so `length` must exceed 0.26.
// The origin lies within the grip, ready for the hand.
Mesh Sword(float length) {
  const Mesh blade =
      Plate(kSteel.Lighter(0.4f),
            {{-0.06, 0.12}, {0.06, 0.12}, {0.07, length - 0.14}, {0, length}, {-0.07, length - 0.14}}, 0.03);
  return blade + Box(kGold, 0.28, 0.05, 0.07).Up(0.11) + Rod(kWood, 0.03, 0.24, 5).Up(-0.14);
}

// Built at radius 1 and scaled as a whole, so a radius of 0.3 also brings the band's height down
// from 0.4 to 0.12.
Mesh Crown(Paint paint, float radius) {
  const Mesh point = Cone(paint, 0.36, 0.75, 4).At(0, 0.3, 0.8) + Gem(kRed, 0.16, 0.34, 4).At(0, 0.22, 1);
  return (Rod(paint, 1, 0.4, 10) + point.Around(5)).Size(radius);
}

// `size` is half the width, since each loop reaches out to x = 1 before scaling.
Mesh Bow(Paint paint, float size) {
  const Mesh loop = Tube(paint, {{0, 0, 0, 0.12}, {0.75, 0.05, 0, 0.5}, {1, 0.05, 0, 0}}).Size(1, 1, 0.5);
  return (loop.Pair() + Ball(paint.Darker(0.15f), 0.25, 6)).Size(size);
}

Figure Guest(const Look& look) {
  constexpr Paint kCoat = 0x2a9d9a;
  constexpr Paint kHair = 0x7d4e2d;
  Figure guest = Person(look, kSkin, kCoat, 0x3a3652, 0x6b4226);
  guest.head +=
      Hair(kHair) +
      OnHead(Cone(kHair, 0.16, 0.3, 5).Up(0.42).Pitch(-128).Yaw(24).Pair() +
             Cone(kHair, 0.16, 0.3, 5).Up(0.42).Pitch(-120).Yaw(72).Pair())
          .Front(-0.08) +
      OnHead(Tube(kHair.Lighter(0.3f),
                  {{0, 0.55, 0, 0.06}, {0, 0.7, 0.02, 0.04}, {0.08, 0.79, 0.06, 0.03}, {0.22, 0.76, 0.1, 0}}));
  guest.body = Garment(kCoat, 0.3, 0.33) + Buttons(kGold) + Collar(kRed, 0.085) +
               Hoop(0x6b4226, 0.305, 0.035, 14).Up(0.47) +
               Egg(kCoat.Darker(0.15f), 0.24, 0.16, 0.14).At(0, 0.76, -0.25);
  guest.tail =
      Tube(kRed, {{0.1, 0.87, -0.2, 0.06}, {0.3, 0.78, -0.42, 0.09}, {0.45, 0.6, -0.55, 0.08}, {0.55, 0.55, -0.7, 0}});
  // Carried point down and back: every gesture that brings his hand up to his chin or over his head would otherwise
  // pass the blade across his face.
  guest.right_hand = Sword(0.75).Turn(-120, 0, -22).At(kHand);
  return guest;
}

Figure Butler(const Look& look) {
  constexpr Paint kPale = 0xe9d5c3;
  Figure butler = Person(look, kPale, kPlum, kInk.Lighter(0.1f), kInk);
  const Mesh tuft = Tube(kWhite, {{0.36, 0.08, -0.1, 0.17}, {0.56, 0.14, -0.14, 0.13}, {0.76, 0.32, -0.18, 0}});
  const Mesh whisker = Tube(
      kWhite, {{0, -0.19, 0.5, 0.03}, {0.12, -0.23, 0.48, 0.055}, {0.24, -0.23, 0.44, 0.035}, {0.34, -0.14, 0.42, 0}});
  const Mesh hat = Rod(kInk.Lighter(0.1f), 0.32, 0.04, 14) + Lathe(kPlum, {{0.18, 0}, {0.23, 0.36}, {0, 0.36}}, 12) +
                   Rod(kRed, 0.205, 0.12, 12);
  // The hoop is pitched upright to face forwards. It is added outside Pair(), so only the -x eye
  // gets one.
  const Mesh monocle = Hoop(kGold, 0.135, 0.016).Pitch(90).Yaw(-22).At(-0.21, -0.07, 0.505);
  butler.head +=
      Ears(kPale, 0.3) + OnHead((tuft + tuft.Yaw(35) + tuft.Yaw(68) + whisker).Pair() + hat.Up(0.47).Roll(-14) +
                                monocle + Egg(kPale.Toward(kRed, 0.15f), 0.055, 0.06, 0.1).At(0, -0.13, 0.53));
  // The shirt front bulges to z = 0.18 + 0.09 = 0.27, so the buttons move forward from 0.245 by
  // 0.025 to sit on it.
  butler.body = Garment(kPlum, 0.36, 0.29) + Egg(kCream, 0.13, 0.22, 0.09).At(0, 0.68, 0.18) +
                Buttons(kGold).Front(0.025) + Bow(kRed, 0.15).At(0, 0.83, 0.26);
  butler.tail = Tube(kPlum, {{0.1, 0.5, -0.18, 0.12}, {0.15, 0.3, -0.32, 0.1}, {0.2, 0.1, -0.45, 0}}).Pair();
  const Mesh candle = Rod(kCream, 0.03, 0.13, 5) + Flame(kOrange, kYellow, 0.04, 0.14).Up(0.13);
  // The second At() adds to the first, holding the candlestick slightly outside and in front of
  // the hand. It leans less than Held() would make it.
  butler.right_hand = (Rod(kGold, 0.025, 0.22, 5).Up(-0.08) + Box(kGold, 0.3, 0.03, 0.04).Up(0.14) +
                       candle.Row(3, {0.13, 0, 0}).Up(0.15))
                          .Turn(15, 0, -15)
                          .At(kHand)
                          .At(0.04, 0, 0.06);
  return butler;
}

Figure Cat(const Look& look) {
  constexpr Paint kFur = 0xf28c2e;
  constexpr Paint kHoodie = 0xf7d046;
  Figure cat = Person(look, kSkin, kHoodie, 0x6b4a3a, kCream);
  const Mesh ear =
      (Cone(kFur, 0.22, 0.42) + Cone(kPink, 0.14, 0.3).At(0, 0.03, 0.1)).Size(1, 1, 0.6).Up(0.48).Roll(-32);
  const Mesh whisker = Tube(kWood, {{0.38, -0.2, 0.33, 0.01}, {0.62, -0.17, 0.33, 0.005}}, 3).Unlit();
  cat.head += Hair(kFur) + OnHead((ear + whisker + whisker.Roll(-9).At(0.03, 0, 0)).Pair());
  cat.body = Garment(kHoodie, 0.33, 0.32) + Collar(kRed, 0.045) + Ball(kGold, 0.075, 8).At(0, 0.78, 0.26) +
             Egg(kCream, 0.16, 0.09, 0.05).At(0, 0.5, 0.26) +
             Egg(kHoodie.Darker(0.1f), 0.24, 0.15, 0.14).At(0, 0.77, -0.25);
  // The paw's radius of 0.125 hides the bare hand of 0.085, and the pink pad shows 0.015 beyond
  // it.
  cat.arm += Ball(kCream, 0.125).At(kHand) + Ball(kPink, 0.05).At(kHand).Front(0.09);
  // The blend goes by height, so only the raised end of the tail, from 0.8 up, turns cream.
  cat.tail = Tube(kFur, {{0, 0.42, -0.2, 0.06},
                         {0.15, 0.35, -0.5, 0.07},
                         {0.38, 0.5, -0.65, 0.08},
                         {0.5, 0.8, -0.62, 0.09},
                         {0.62, 0.98, -0.55, 0.08},
                         {0.7, 1, -0.52, 0}})
                 .Blend(kCream, 0.8, 0.95);
  return cat;
}

Figure Nurse(const Look& look) {
  Figure nurse = Person(look, 0xffe9e0, kWhite, 0x4a2c55, kRed);
  const Mesh heart = Plate(0xff5c9a, Heart(0.085), 0.03);
  const Mesh cap =
      Plate(kWhite, {{-0.23, 0}, {0.23, 0}, {0.3, 0.22}, {0, 0.28}, {-0.3, 0.22}}, 0.2) + heart.At(0, 0.16, 0.1);
  nurse.head += LongHair(kPink) + Ears(0xffe9e0, 0.24) + OnHead(cap.Up(0.53).Pitch(14));
  nurse.body = Garment(kWhite, 0.32, 0.38) + Hoop(kPink, 0.37, 0.035, 14).Up(0.32) + Hoop(kPink, 0.25, 0.035).Up(0.6) +
               heart.At(0, 0.74, 0.235) + Collar(kPink, 0.04);
  nurse.wing = Plate(kPlum, BatWing(0.72), 0.03).Yaw(18).At(0.2, 0.72, -0.25);
  // The pieces are stacked end to end: the red part runs from 0.08 to 0.34, the pale one to 0.48,
  // and the needle starts there. Changing one length means shifting all that is above it.
  nurse.right_hand = Held(Rod(kRed, 0.075, 0.26).Up(0.08) + Rod(kCyan.Lighter(0.6f), 0.075, 0.14).Up(0.34) +
                          Cone(kSteel, 0.025, 0.3).Up(0.48) + Rod(kSteel, 0.025, 0.25, 5).Up(-0.15) +
                          Rod(kSteel, 0.09, 0.03).Up(-0.17));
  return nurse;
}

Figure Cook(const Look& look) {
  constexpr Paint kCoal = 0x62566e;
  Figure cook = Person(look, kCoal, kWhite, kCoal, kInk);
  // His head is a live coal, glowing from below.
  cook.head = cook.head.Blend(0xf0602a, kHeadCentre.y + 0.25f, kHeadCentre.y - 0.45f);
  const Mesh hat = Rod(kWhite, 0.33, 0.36, 12) + Ball(kWhite, 0.2).At(0, 0.44, 0.22).Around(6) +
                   Ball(kWhite, 0.26).Up(0.5) + Rod(kRed, 0.34, 0.08, 12).Up(0.07);
  cook.head += OnHead(hat.Up(0.36).Pitch(-10));
  // The angles leave 140 degrees free around yaw 0, the front, so no flame covers the face.
  for (const float yaw : {70, 105, 142, 180, 218, 255, 290}) {
    cook.head += OnHead(Flame(kRed, kYellow, 0.17, 0.62).Pitch(28).At(0, -0.08, 0.43).Yaw(yaw));
  }
  cook.body = Garment(kWhite, 0.28, 0.34).Size(1.12, 1, 1.1) + Buttons(kInk).At(0.09, 0, 0.02).Pair() +
              Collar(kRed, 0.06) + Bow(kRed, 0.13).At(0, 0.82, 0.27) + Hoop(kRed, 0.355, 0.04, 14).Up(0.43);
  const Mesh pan = Lathe(kIron, {{0, -0.03}, {0.19, -0.03}, {0.24, 0.05}, {0.2, 0.02}, {0, 0.01}}, 12) +
                   Dome(kWhite, 0.12, 0.02).Up(0.015) + Dome(kYellow, 0.055, 0.05, 8).Up(0.025);
  cook.right_hand = Held(Rod(kWood, 0.03, 0.36, 5).Up(-0.1) + pan.Pitch(70).Up(0.46));
  return cook;
}

Figure Doll(const Look& look) {
  constexpr Paint kDress = 0x333a80;
  constexpr Paint kHair = 0xf5d271;
  constexpr float kMaskRadius = 0.44f;
  // The white ball reaches back to z = -0.29 - 0.44 = -0.73, past the hair cap's -0.645, so the
  // second face isn't buried in hair.
  constexpr glm::vec3 kMaskCentre{0, -0.05, -0.29};
  Figure doll = Person(look, 0xffeadb, kDress, kWhite, kRed);
  const Mesh tail = Tube(kHair,
                         {{0.42, 0.34, -0.08, 0.06},
                          {0.64, 0.28, -0.08, 0.15},
                          {0.72, -0.05, -0.08, 0.17},
                          {0.64, -0.4, -0.08, 0.12},
                          {0.74, -0.7, -0.08, 0}},
                         7);
  doll.head += Hair(kHair) + Sheen(tail.Pair(), kHair) +
               OnHead(Bow(kRed, 0.38).At(0, 0.68, -0.08) + Ball(kWhite, kMaskRadius, 16).At(kMaskCentre));
  const auto mask = [&](bool shut) { return OnHead(DollFeatures(shut).Size(kMaskRadius).Yaw(180).At(kMaskCentre)); };
  // Copy the front face before the mask joins it, or shape 2 would hold two masks. In that shape
  // the front face stays neutral and only the mask shuts its eyes; the other shapes move the front
  // face and keep the mask open.
  doll.face_shapes[2] = doll.face;
  doll.face += mask(false);
  for (std::size_t i = 0; i < doll.face_shapes.size(); ++i) doll.face_shapes[i] += mask(i == 2);
  doll.body = Garment(kDress, 0.27, 0.46) + Frill(kWhite, 0.43, 0.26) + Collar(kWhite, 0.05) +
              Bow(kRed, 0.12).At(0, 0.79, 0.25) + Egg(kWhite, 0.18, 0.17, 0.05).Pitch(-30).At(0, 0.46, 0.33) +
              Bow(kWhite, 0.25).At(0, 0.6, -0.3);
  return doll;
}

Figure Monk(const Look& look) {
  constexpr Paint kRobe = 0xf09a28;
  Figure monk = Person(look, kSkin, kRobe, kSkin, kWood);
  monk.head +=
      OnHead(Scales().Size(0.95, 0.75, 0.95).Up(0.48) + Egg(kSkin, 0.07, 0.15, 0.06).At(0.52, -0.12, 0).Pair() +
             Oval(kRed, 0.035, 0.035, 8).At(0, 0.2, kLayer).Onto(kHeadRadius).Unlit());
  // The beads are ringed first and tilted together, so the string hangs low in front.
  monk.body = Garment(kRobe, 0.16, 0.38) + Hoop(kPlum, 0.28, 0.07).Size(1.1, 1, 1).Roll(35).Up(0.62) +
              Ball(0x6b3a22, 0.05).Front(0.26).Around(12).Pitch(28).At(0, 0.8, 0.04);
  monk.arm += Egg(kRobe, 0.11, 0.17, 0.12).At(0.33, 0.56, -0.03);
  return monk;
}

Figure Witch(const Look& look) {
  constexpr Paint kRobe = 0x41399a;
  Figure witch = Person(look, 0xffe6d8, kRobe, kInk, kInk);
  // One star serves the hat, the robe, the wand and the orbit, each at its own scale.
  const Mesh star = Plate(kGold, Star(5, 0.1, 0.045), 0.03);
  const Mesh hat =
      Lathe(kRobe, {{0, 0}, {0.78, -0.04}, {0.74, 0}, {0.4, 0.08}}, 16) + Hoop(kGold, 0.41, 0.045).Up(0.11) +
      Tube(kRobe,
           {{0, 0.05, 0, 0.44}, {0, 0.4, 0, 0.26}, {0.08, 0.68, 0, 0.14}, {0.28, 0.8, 0, 0.07}, {0.48, 0.68, 0, 0}},
           10) +
      star.At(0.5, 0.57, 0) + Plate(kGold, Crescent(0.13), 0.03).Pitch(-25).At(0, 0.3, 0.33);
  witch.head += LongHair(0xbfa3f0) + OnHead(hat.Up(0.4).Pitch(-17));
  witch.body = Garment(kRobe, 0.1, 0.44) + Hoop(kGold, 0.43, 0.03, 14).Up(0.11) +
               star.Size(0.6).Pitch(-15).At(0, 0.3, 0.39).Around(7) +
               Lathe(kPlum, {{0.33, 0.68}, {0.26, 0.84}, {0.1, 0.95}}, 12) + Gem(kCyan, 0.05, 0.14).At(0, 0.76, 0.31);
  witch.right_hand = Held(Rod(kWood, 0.022, 0.75, 5).Up(-0.2) + star.Size(1.5).Up(0.62).Unlit());
  // Four stars circle at a distance of 0.85, on a ring tilted as a whole. FortuneClips() spins and
  // swells the orbit while she conjures.
  witch.orbit = star.Size(0.8).Unlit().Front(0.85).Around(4).Roll(12).Up(0.6);
  return witch;
}

Figure Doctor(const Look& look) {
  constexpr Paint kHair = 0xb4bccc;
  Figure doctor = Person(look, kSkin, kWhite, kIron, kInk);
  // Two rings of spikes: eight that lean far out and four steeper ones that fill the crown.
  doctor.head += Hair(kHair) + Spikes(kHair, 0.45, 68, 8) + Spikes(kHair, 0.45, 28, 4) +
                 OnHead(Hoop(kIron, 0.14, 0.035).Pitch(90).Yaw(22).At(0.21, -0.07, 0.5).Pair());
  doctor.body = Garment(kWhite, 0.18, 0.37) + Egg(0x2c6f7a, 0.1, 0.26, 0.09).At(0, 0.62, 0.2) + Collar(kWhite, 0.06);
  // The green fades to white between heights 0.15 and 0.35 of the upright flask, so the blend must
  // precede Held().
  doctor.right_hand =
      Held(Lathe(kGreen, {{0, 0.05}, {0.16, 0.06}, {0.05, 0.3}, {0.05, 0.42}, {0, 0.42}}, 8).Blend(kWhite, 0.15, 0.35));
  return doctor;
}

}  // namespace cd::content

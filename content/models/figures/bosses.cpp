/*
 * Builds the boss figures out of ordinary people: a person is made with glaring eyes, usually
 * passed through Boss or Phantom, and only then given horns, wings, weapons or a cape. The order
 * matters, because both helpers dye the figure, so what is added later keeps its own paints. Both
 * also clear face_shapes, which makes Rig join face and head into one part. Impostor and Dreamer
 * skip the helpers and set their own scale and orbit. Bosses() lists the results under their
 * names.
 */
#include "content/models/dungeon/tile.h"
#include "content/models/figures/monsters.h"
#include "content/models/figures/people.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

constexpr float kBossScale = 1.35f;
constexpr float kPhantomScale = 1.15f;
constexpr float kDreamerScale = 1.5f;
constexpr Paint kNight = 0x1c1230;
/// How far from its centre the sigil's glow and what circles a figure may reach, in the dungeon's units: within its own
/// square, so that a neighbour never stands on a boss's sigil or in its ring of satellites.
constexpr float kBaseReach = kSquare * 0.48f;
constexpr float kSatelliteReach = kSquare * 0.44f;

/// A length in the dungeon, in the units of a figure grown to `scale`.
float Shrunk(float length, float scale) { return length / (kFigureScale * scale); }

// Features turns this slant into 15 degrees for the eyes and 30 for the brows, and burning also
// gives the mouth the paint of the eyes.
Look Glare(Paint eyes) {
  return {.iris = eyes, .eyes = 0.8, .slant = 30, .blush = false, .fang = true, .burning = true};
}

// Face, hands and orbit are left out, so glowing eyes and whatever is carried keep their paints.
void Dye(Figure& figure, Paint paint, float amount) {
  for (Mesh* mesh : {&figure.body, &figure.head, &figure.arm, &figure.leg, &figure.wing, &figure.tail}) {
    *mesh = mesh->Tint(paint, amount);
  }
}

/// A ring with a star in it and a glow around, for a figure grown to `scale`; the glow reaches `reach`.
Mesh Sigil(Paint paint, float scale, float reach = kBaseReach) {
  // Rig multiplies the orbit by figure.scale, so `scale` has to be that same value for the two to
  // cancel: at 1.35 the reach is divided by 1.35 here and multiplied by 1.35 there.
  const float glow = Shrunk(reach, scale);
  const float ring = glow * 0.77f;
  // Two three-sided circles, one rolled by 60 degrees, make the six-pointed star, and 0.94 keeps
  // its corners within the ring's radius. All of it is drawn upright, so it must be laid flat
  // before Up can lift it off the floor.
  return (Circle(paint, ring, 0.05) + Circle(paint, ring * 0.94f, 0.035, 3) +
          Circle(paint, ring * 0.94f, 0.035, 3).Roll(60) + Halo(paint, glow))
      .Light(0.8)
      .Lay()
      .Up(0.05);
}

/// `count` copies of `satellite` circling a figure grown to `scale` at `height`, within its square.
Mesh Satellites(const Mesh& satellite, int count, float scale, float height) {
  // Only the distance is shrunk. The height grows with the figure, so 0.75 on a boss of scale 1.35
  // ends up at about 1.01.
  return satellite.At(0, height, Shrunk(kSatelliteReach, scale)).Around(count);
}

/// A larger and darker copy of a person, on a sigil of its own colour, with `satellite`s circling it.
Figure Boss(Figure figure, Paint aura, const Mesh& satellite, int count) {
  Dye(figure, aura.Toward(kNight, 0.55f), 0.28f);
  figure.scale = kBossScale;
  figure.face_shapes.clear();
  figure.orbit = Sigil(aura, kBossScale) + Satellites(satellite, count, kBossScale, 0.75);
  return figure;
}

/// A pale memory of a person, trailing off where its legs were.
Figure Phantom(Figure figure, Paint paint) {
  Dye(figure, paint, 0.68f);
  figure.gait = Gait::Float;
  figure.scale = kPhantomScale;
  figure.face_shapes.clear();
  // An empty leg mesh makes Rig leave out both legs. The tube that trails in their place comes
  // after the dye and narrows to a radius of 0.
  figure.leg = {};
  figure.body += Tube(paint, {{0, 0.4, 0, 0.24}, {0, 0.15, -0.15, 0.15}, {0.2, 0.05, -0.45, 0}});
  figure.orbit = Sigil(paint, kPhantomScale) + Satellites(Flame(paint, kWhite, 0.09, 0.32), 3, kPhantomScale, 0.9);
  return figure;
}

Mesh Horns(Paint paint) {
  return Tube(paint, {{0.35, 1.62, 0.1, 0.13}, {0.66, 1.78, 0.1, 0.11}, {0.76, 2.1, 0.1, 0.06}, {0.64, 2.35, 0.1, 0}})
      .Pair();
}

/// It falls close about the legs, so that its hem stays on the wearer's own square.
Mesh Cape(Paint paint) {
  // Lowering by 0.9 brings the top edge to the origin, so the pitch swings the cape about that
  // edge; At then puts the edge back at 0.9, behind the figure.
  return Plate(paint, {{-0.25, 0.9}, {-0.45, 0.05}, {-0.25, 0.18}, {0, 0.02}, {0.25, 0.18}, {0.45, 0.05}, {0.25, 0.9}},
               0.04)
      .Up(-0.9)
      .Pitch(12)
      .At(0, 0.9, -0.2);
}

Mesh GreatWing(Paint paint, float size) {
  return Plate(paint, BatWing(size), 0.04).Size(1, 1.3, 1).Turn(-20, 15, 18).At(0.15, 0.85, -0.35);
}

// These belong in the arm and not in right_hand: Rig mirrors the arm alone, so both hands get
// claws.
Mesh Claws() { return Cone(kSteel.Lighter(0.4f), 0.04, 0.5, 4).Row(3, {0.09, 0, 0}).Turn(105, 15, 0).At(kHand); }

Figure Greed() {
  Figure boss = Boss(Butler(Glare(kYellow)), kGold, Rod(kGold, 0.13, 0.04).Pitch(70), 6);
  boss.body += (Ball(0xb08a52, 0.48) + Cone(0xb08a52, 0.2, 0.3).Pitch(180).Up(0.68) + Ball(kGold, 0.17).Up(0.68))
                   .Roll(38)
                   .At(-0.35, 0.7, -0.55);
  boss.head += Horns(kGold);
  return boss;
}

Figure Gluttony() {
  Figure boss =
      Boss(Cat(Glare(kOrange)), kOrange, Ball(0xb5522a, 0.12) + Rod(kCream, 0.035, 0.44, 5).Up(-0.22).Roll(60), 4);
  // Sizing the fangs also moves their upper edge from -0.27 to -0.486, and Up(0.55) then brings it
  // to 0.064, near the middle of the belly.
  boss.body += Faced(0xb0702a, 0.52, Fangs().Size(2.2, 1.8, 1).Up(0.55)).Size(1.15, 0.8, 1).At(0, 0.52, 0.12);
  boss.right_hand = Held(Rod(kSteel, 0.035, 0.9, 5) + Box(kSteel, 0.34, 0.07, 0.05).Up(0.9) +
                         Cone(kSteel, 0.045, 0.4, 4).Row(3, {0.14, 0, 0}).Up(0.9))
                        .At(0.15, 0, 0.1);
  return boss;
}

Figure Envy() {
  Figure boss = Boss(Doll(Glare(kGreen)), kGreen, Cone(kSteel, 0.035, 0.5, 4).Pitch(180) + Ball(kRed, 0.07), 5);
  const Mesh blade =
      Plate(kSteel, {{-0.04, 0}, {0.1, 0.25}, {0, 1.05}}, 0.03) + Hoop(kRed, 0.11, 0.03, 8).Pitch(90).Up(-0.1);
  // The blade's point at height 0.2 is brought to the origin first, so that the blade and its
  // mirror image tilt about it and cross there like scissors.
  boss.right_hand = Held(blade.Up(-0.2).Roll(-14).Pair().Up(0.3));
  return boss;
}

Figure Gambler() {
  // Half of the die is 0.12, so marks at 0.125 lie just clear of its faces: one on each of the
  // four sides and two on the top.
  const Mesh die = Brick(kWhite, 0.24, 0.24, 0.24, 0.03) + Oval(kRed, 0.05, 0.05, 6).Front(0.125).Around(4) +
                   Oval(kInk, 0.035, 0.035, 6).Row(2, {0.1, 0.1, 0}).Lay().Up(0.125);
  Figure boss = Boss(Monk(Glare(kCyan)), kCyan, die.Turn(25, 0, 25), 4);
  boss.gait = Gait::Float;
  boss.body +=
      (Plate(kRed, Star(12, 0.95, 0.78), 0.04) + Circle(kGold, 0.72, 0.08).Unlit().Front(0.03)).At(0, 1.3, -0.58);
  return boss;
}

Figure Lust() {
  Figure boss = Boss(Nurse(Glare(kPink)), kPink, Plate(0xff4f9a, Heart(0.14), 0.06).Unlit(), 5);
  boss.wing = GreatWing(0xd0307a, 1.05);
  return boss;
}

Figure Thirst() {
  Figure withered = Nurse(Glare(kRed));
  Dye(withered, 0xa8a090, 0.7f);
  Figure boss = Boss(withered, kRed, Gem(kRed, 0.09, 0.3).Unlit(), 7);
  boss.wing = GreatWing(0x5a1424, 1.15) + GreatWing(0x8a1c30, 0.75).Turn(0, 0, -30).At(-0.35, -0.05, 0.05);
  boss.head += Horns(kCream);
  // Growing about kHand keeps the grip in the hand. Without the move to the origin, the distance
  // to the hand would grow 1.6 times as well.
  boss.right_hand = boss.right_hand.At(-kHand).Size(1.6).At(kHand);
  return boss;
}

Figure Wrath() {
  Figure boss = Boss(Cook(Glare(kYellow)), kOrange, Flame(kRed, kYellow, 0.13, 0.45), 4);
  boss.right_hand =
      Held(Rod(kWood, 0.04, 0.3, 5) + Plate(kSteel, {{-0.05, 0.25}, {0.38, 0.25}, {0.42, 1}, {-0.05, 0.95}}, 0.04));
  return boss;
}

Figure Inferno() {
  Figure charred = Cook(Glare(kCyan));
  Dye(charred, kIndigo, 0.55f);
  Figure boss = Boss(charred, kBlue, Flame(kBlue, kWhite, 0.13, 0.5), 6);
  boss.head += Horns(kCyan);
  // Three flames lean out on the +x side, and Rig mirrors them for the other.
  for (const float lean : {25, 50, 75}) boss.wing += Flame(kBlue, kCyan, 0.2, 1.25).Roll(-lean).At(0.15, 0.7, -0.45);
  boss.right_hand = Held(Sword(1.25));
  return boss;
}

Figure Gale() {
  Figure grey = Cat(Glare(kGreen));
  Dye(grey, 0xb8f0e8, 0.75f);
  Figure boss = Boss(grey, 0x3fe0b8, Plate(0xb8ffe8, Crescent(0.2), 0.03).Unlit().Pitch(70), 4);
  boss.arm += Claws();
  // Rig adds the tail once and does not mirror it, so the second tail has to be made here.
  boss.tail += boss.tail.Flip();
  boss.body += Cape(0x1f8a7a);
  return boss;
}

Figure Stargazer() {
  Figure boss = Boss(Witch(Glare(kViolet)), kViolet, Plate(kYellow, Star(5, 0.17, 0.07), 0.05).Unlit(), 5);
  boss.gait = Gait::Float;
  boss.body += Plate(kGold, Crescent(0.9), 0.14).Roll(35).At(0, 1.1, -0.45);
  return boss;
}

Figure Frenzy() {
  Figure turned = Doll();
  turned.head = turned.head.Yaw(180);
  turned.face = turned.face.Yaw(180);
  // The mask has a radius of 0.45, and the features below are sized by 0.45 and put at the same
  // point, so they lie on its surface. Move or resize both together.
  const Mesh mask = Ball(kWhite, 0.45, 16).At(0, 1.31, 0.29);
  Figure boss =
      Boss(turned, kRed, Plate(kSteel, {{-0.05, 0}, {0.07, 0}, {0, -0.45}}, 0.03) + Rod(kRed, 0.035, 0.16, 5), 6);
  boss.head += mask + Rod(kIron, 0.3, 0.06, 10).Pitch(90).At(0.5, 1.95, 0).Pair();
  boss.face = DollFeatures(false).Size(0.45).At(0, 1.31, 0.29);
  boss.arm += Claws();
  return boss;
}

Figure Pride() {
  Figure boss = Boss(Doctor(Glare(kRed)), kSteel, Plate(kGold, Star(8, 0.17, 0.12), 0.05), 4);
  boss.body += Cape(kRed.Darker(0.3f));
  boss.head += Crown(kGold, 0.3).Up(1.98);
  boss.wing = Tube(kIron, {{0.1, 0.7, -0.3, 0.06}, {0.7, 0.85, -0.4, 0.05}, {0.95, 1.45, -0.2, 0.05}}) +
              Plate(kSteel, Crescent(0.22), 0.08).Roll(70).At(0.97, 1.62, -0.18);
  return boss;
}

/// It passes for the real butler, but for its eyes and its tail.
Figure Impostor() {
  Figure impostor = Butler(Glare(kGreen));
  impostor.face_shapes.clear();
  impostor.scale = kPhantomScale;
  impostor.tail += Tube(kInk, {{0, 0.4, -0.2, 0.04}, {0.4, 0.35, -0.55, 0.035}, {0.7, 0.8, -0.5, 0.03}}) +
                   Plate(kInk, Heart(0.14), 0.04).Roll(160).At(0.73, 0.9, -0.5);
  impostor.orbit = Sigil(kGreen, kPhantomScale);
  return impostor;
}

// Scale and orbit are left alone, because Phantom sets both. Phantom dyes the hat, as part of the
// head, but not the gun in the hand.
Figure Hunter() {
  Figure hunter = Guest(Glare(kWhite));
  hunter.head +=
      (Rod(kLeaf, 0.68, 0.04, 3) + Dome(kLeaf, 0.42, 0.35) + Gem(kWhite, 0.07, 0.7, 4).Roll(-40).At(0.45, 0.35, 0))
          .Pitch(-15)
          .At(0, 1.8, -0.08);
  // The profile widens to 0.13 at height 0.9 and then falls back to 0.85 at the centre, which
  // leaves a hollow muzzle.
  hunter.right_hand = (Lathe(kIron, {{0.05, 0}, {0.05, 0.7}, {0.13, 0.9}, {0, 0.85}}, 8) + Box(kWood, 0.1, 0.45, 0.16))
                          .Pitch(78)
                          .At(kHand);
  return hunter;
}

/// The man whose dream it all is: a crowned shade, enthroned before his own light.
Figure Dreamer() {
  Figure dreamer = Person(Glare(kWhite), 0x3a2a66, kNight.Lighter(0.1f), kNight, kNight);
  dreamer.gait = Gait::Float;
  dreamer.scale = kDreamerScale;
  dreamer.face_shapes.clear();
  dreamer.leg = {};
  dreamer.head += Crown(kGold, 0.36).Pitch(-10).Up(1.76) + Horns(kCream);
  dreamer.body = Garment(kIndigo, 0.05, 0.42) + Hoop(kGold, 0.41, 0.04, 14).Up(0.07) + Cape(kPlum) +
                 Hoop(kWhite, 0.24, 0.09).Up(0.86) + Gem(kCyan, 0.12, 0.32).Unlit().At(0, 0.55, 0.32) +
                 (Polygon(kYellow, Star(12, 1.15, 0.7)).Light(0.55) + Hoop(kGold, 0.8, 0.035, 18).Pitch(90).Unlit())
                     .At(0, 1.45, -0.6);
  dreamer.wing = GreatWing(kViolet, 1.1);
  dreamer.right_hand = Held(Rod(kGold, 0.03, 1.2, 5).Up(-0.3) + Gem(kPink, 0.14, 0.42).Unlit().Up(1.05));
  dreamer.orbit = Sigil(kYellow, kDreamerScale) + Satellites(Gem(kCyan, 0.08, 0.36).Unlit(), 6, kDreamerScale, 0.5);
  return dreamer;
}

}  // namespace

std::vector<Monster> Bosses() {
  const Look blank = Glare(kWhite);
  return {{"dreamer", Dreamer()},
          {"greed", Greed()},
          {"gluttony", Gluttony()},
          {"envy", Envy()},
          {"gambler", Gambler()},
          {"lust", Lust()},
          {"wrath", Wrath()},
          {"gale", Gale()},
          {"thirst", Thirst()},
          {"stargazer", Stargazer()},
          {"inferno", Inferno()},
          {"frenzy", Frenzy()},
          {"pride", Pride()},
          {"impostor", Impostor()},
          {"phantomcat", Phantom(Cat(blank), 0xe0a030)},
          {"phantomnurse", Phantom(Nurse(blank), 0xe060b0)},
          {"phantomwitch", Phantom(Witch(blank), 0x8a60f0)},
          {"phantomcook", Phantom(Cook(blank), 0xe85040)},
          {"phantomdoll", Phantom(Doll(blank), 0x5080f0)},
          {"phantomdoctor", Phantom(Doctor(blank), 0x30b0c8)},
          {"phantomhunter", Phantom(Hunter(), 0x40b060)}};
}

}  // namespace cd::content

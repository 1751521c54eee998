// What stands on the squares besides the actors, and the markers that are laid over them.
#include <map>

#include <fmt/format.h>

#include "content/models/dungeon/ornaments.h"
#include "content/models/dungeon/tile.h"
#include "content/models/figures/monsters.h"
#include "content/models/figures/people.h"
#include "content/models/kit/tracks.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

/// Where the floor is, seen from an object's origin and from an actor's.
constexpr float kObjectFloor = 1.8f;
// Used by slot 9, a bare shadow that must lie on the floor below an actor's origin.
constexpr float kActorFloor = -2.7f;
// Tracks find their part by this name, so the part and its tracks must both use it.
constexpr const char* kMoving = "Moving";

// The smaller disc lies 0.01 off the larger one so that they do not share a plane. The whole is
// raised 0.07 above the floor, which leaves room for rings at 0.1 on top of it.
Mesh Shadow(float radius) {
  return (Halo(kInk, radius) + Halo(kInk, radius * 0.9f).Front(0.01)).Glass(0.55).Lay().Up(0.07);
}

/// An object whose `moving` part follows the tracks in a loop. Both meshes stand on y = 0.
Model Object(const Mesh& still, const Mesh& moving = {}, std::vector<Track> tracks = {}, float seconds = 2) {
  Model model{.mesh = still.Up(kObjectFloor), .outline = 0.04f, .rim = 0.2f};
  // The pivot is raised with the mesh, so turning and growing happen about the point on the floor
  // and not about the object's origin. Without a moving mesh there is no part, but the "wait" clip
  // is still made.
  if (!moving.empty()) model.parts = {{kMoving, "", moving.Up(kObjectFloor), {0, kObjectFloor, 0}}};
  model.clips = {Loop("wait", seconds, std::move(tracks))};
  return model;
}

// The jointed counterpart of `Object`. The figure is enlarged before `Rig` sees it, while the base
// is put in afterwards and keeps its own size.
Model Standing(const Figure& figure, const Mesh& base) {
  Figure enlarged = figure;
  enlarged.scale *= kFigureScale;
  Model model = Rig(enlarged);
  model.mesh = base.Up(kObjectFloor);
  for (Part& part : model.parts) {
    part.mesh = part.mesh.Up(kObjectFloor);
    // Mesh and pivot must rise by the same amount, or the limbs would swing about points below
    // their joints.
    part.pivot.y += kObjectFloor;
  }
  return model;
}

/// The light-blue ring tells the player's own from the monsters.
Mesh FriendRing() { return Shadow(1.8) + Circle(kCyan, 1.9, 0.22).Unlit().Lay().Up(0.1); }

// Shared by the toy knights and slot 4, so that all of them get the same ring.
Model Ally(const Figure& figure) { return Standing(figure, FriendRing()); }

/// Decoys never turn, so they are made facing the camera.
Model Decoy(const Mesh& mesh) {
  // The ring is the still mesh and only the toy sways. The roll ends on the angle it began with,
  // so the loop has no jump.
  return Object(FriendRing(), mesh.Size(kFigureScale).Turn(-12, 180, 0), {Roll(kMoving, {-5, 5, -5})}, 1.6f);
}

Model ScarecrowDecoy(Paint coat) {
  const Figure figure = Scarecrow(coat, CuteEyes() + Smile());
  // The figure's pieces are merged into one mesh instead of being rigged, so the scarecrow sways
  // as a whole.
  return Decoy(figure.body + figure.head + figure.arm.Pair());
}

/// A stuffed animal with a fuse. Higher grades are larger and better dressed.
Model BombDecoy(Paint paint, const Mesh& features, const Mesh& ear, int grade) {
  Mesh toy = Bomb(paint, features) +
             (ear.Up(0.45).Roll(-38).Up(0.55) + Ball(paint.Lighter(0.4f), 0.17).At(0.35, 0.15, 0.36)).Pair();
  // The ornaments add up: grade 1 has the bow, grade 2 the bow and the crown. The sizes are 0.9,
  // 0.98 and 1.06 for grades 0 to 2.
  if (grade >= 1) toy += Bow(kWhite, 0.26).At(0, 0.26, 0.52);
  if (grade >= 2) toy += Crown(kGold, 0.26).Up(1.02);
  return Decoy(toy.Size(0.9f + 0.08f * grade));
}

// The glow stays on the floor while the mesh bobs between 0.3 and 0.8 above its drawn height and
// swings 25 degrees to either side. Both tracks end where they start, to close the loop.
Model Item(Paint glow, const Mesh& mesh) {
  Model model = Object(Halo(glow, 2.4).Glass(0.9).Lay().Up(0.1), mesh.Pitch(20),
                       {Lift(kMoving, {0.3, 0.8, 0.3}), Yaw(kMoving, {-25, 25, -25})});
  model.AddEmitter({.shape = "spark",
                    .paint = glow,
                    .rate = 3,
                    .duration = 1,
                    .life = 1,
                    .volume = "circle",
                    .speed = 2,
                    .size = 0.9,
                    .loop = true},
                   {0, kObjectFloor + 1, 0});
  return model;
}

Mesh Potion() {
  // The white cross is fitted to the round body: 0.95 is both the ball's radius and the height of
  // its centre, so the two must change together.
  return Ball(kGreen, 0.95, 12).Up(0.95).Blend(kWhite, 1.2, 2) + Rod(0xdffcf0, 0.33, 0.6).Up(1.7) +
         Rod(kWood, 0.4, 0.35).Up(2.25) + Polygon(kWhite, Plus(0.45)).Front(0.06).Onto(0.95).Unlit().Yaw(180).Up(0.95);
}

Mesh Dart() {
  return (Plate(kSteel.Lighter(0.6f), Star(4, 1.5, 0.55), 0.25) + Rod(kRed, 0.36, 0.3).Up(-0.15).Pitch(90))
      .Roll(20)
      .Pitch(25)
      .Up(1.3);
}

Mesh Chest() {
  constexpr Paint kLacquer = 0xb8402f;
  // `size` widens the depth and the lid but not the height. The gold bands use 1.07, which puts
  // them about 0.07 outside the wood: half the depth is 1.12 instead of 1.05. Without that the two
  // surfaces would coincide.
  const auto trunk = [](Paint paint, float width, float size) {
    return Box(paint, width, 1.3, 2.1f * size).Up(0.65) +
           Plate(paint, Arc(1.05f * size, 0, 180, 6), width).Yaw(90).Size(1, 0.8, 1).Up(1.3);
  };
  // The lock sits at z = -1.15, just beyond the gold rim, whose face is at -1.1.
  return trunk(kLacquer, 3, 1) + trunk(kGold, 0.36, 1.07).At(1.1, 0, 0).Pair() + Box(kGold, 3.1, 0.2, 2.2).Up(1.3) +
         (Plate(kGold, Shield(0.42), 0.2) + Oval(kInk, 0.09, 0.16, 6).Front(0.11)).Yaw(180).At(0, 1.15, -1.15) +
         Shadow(2.4);
}

// One post and one side are built and then repeated four times around the centre. The post stands
// at (2, 2) and the side is 4 wide and 2 away, so the copies close into a square with a post at
// each corner. The emblem floats in the middle as the moving part.
Model Gate(Paint paint, const Mesh& emblem) {
  const Mesh post = Rod(kIron, 0.3, 3, 6) + Gem(paint, 0.4, 1).Unlit().Up(3.4);
  const Mesh bars = Lathe(paint, {{0.09, 0}, {0.09, 2.8}}, 4).Unlit().Row(4, {0.8, 0, 0}) +
                    Box(kIron, 4, 0.2, 0.2).Up(2.7) + Rect(paint, 4, 2.7).Up(1.35).Vanish(0, 3.5).Light(0.4);
  return Object((post.At(2, 0, 2) + bars.Front(2)).Around(4), emblem.Unlit().Pitch(35).Up(2.6),
                {Lift(kMoving, {0, 0.5, 0})});
}

Mesh Padlock() {
  return Plate(kRed, Shield(1), 0.4) + Hoop(kCream, 0.5, 0.14, 10).Pitch(90).Up(1) +
         Oval(kInk, 0.18, 0.35, 8).Front(0.22).Yaw(180);
}

// Two equal polygons, the second turned by half a corner's angle, make a star. With 3 corners the
// turn is 60 degrees and the star has six points; with 4 it is 45 degrees and eight points.
Mesh Runes(Paint paint, int corners) {
  const Mesh figure = Circle(paint, 1.8, 0.12, corners);
  return (Circle(paint, 2, 0.18) + figure + figure.Roll(180.0f / corners)).Unlit().Lay().Up(0.12);
}

// The centre belongs to the still mesh, so only the runes turn, once in 6 seconds. A full 360
// degrees brings them back to where the loop starts.
Model SpawnMarker(Paint paint, const Mesh& centre) {
  Model model = Object(Shadow(2.4) + centre, Runes(paint, 3), {Twirl(kMoving, 360)}, 6);
  model.AddEmitter({.shape = "flame",
                    .paint = paint,
                    .additive = false,
                    .rate = 7,
                    .duration = 1,
                    .life = 0.9,
                    .volume = "disc",
                    .extent = {1.5, 0, 1.5},
                    .speed = 2.5,
                    .size = 1.3,
                    .loop = true},
                   {0, kObjectFloor + 0.3f, 0});
  return model;
}

// Each spike is raised first and tilted after, which carries it outwards over the dome; only then
// is it repeated around. The red ball is the moving part and pulses by a fifth every 0.8 seconds.
Model Mine(Paint paint, int spikes) {
  return Object(Dome(paint, 1.3, 0.7) + Cone(kSteel, 0.22, 0.7, 4).Up(0.9).Pitch(68).Around(spikes) +
                    Circle(kCyan, 1.85, 0.14).Unlit().Lay().Up(0.1),
                Ball(kRed, 0.36, 8).Unlit().Up(0.7), {Grow(kMoving, {1, 1.2, 1})}, 0.8f);
}

Model Bonfire() {
  // One tall flame with four small ones leaning around it. They are a single moving part, so they
  // stretch and turn together while the stones stay put.
  const Mesh fire = Flame(kRed, kYellow, 1, 3.6) + Flame(kRed, kOrange, 0.55, 2).Pitch(18).Front(0.7).Around(4);
  Model model = Object(Rock(0x4a3238, 0.45, 2).At(0, 0.2, 1.4).Around(7) + Halo(kOrange, 2.8).Light(0.7).Lay().Up(0.1),
                       fire, {Stretch(kMoving, {0, 0.15, -0.05, 0.1, 0}), Twirl(kMoving, 360)}, 1.2f);
  model.AddEmitter({.paint = kOrange,
                    .rate = 8,
                    .duration = 1,
                    .life = 0.9,
                    .volume = "disc",
                    .speed = 4,
                    .size = 0.6,
                    .loop = true},
                   {0, kObjectFloor + 2, 0});
  return model;
}

// Laid at y = 0 and not raised by `kObjectFloor`, unlike the standing objects. It has no clip: the
// pulse comes from the "fade" keys, which go from 1 to 0.7 and back within a second and repeat
// through "fade_loop". The border and the sign lie 0.02 above the tinted pane to stay visible.
Model Marker(Paint paint, const Mesh& sign = {}) {
  const Mesh mesh =
      Rect(paint, 4.6, 4.6).Glass(0.62) + (Border(paint.Lighter(0.45f), 4.5, 0.22) + sign).Front(0.02).Glass(0.95);
  return {.parts = {{.name = "Marker",
                     .mesh = mesh.Lay(),
                     .extras = {{"fade", {{0, 1}, {0.5, 0.7}, {1, 1}}}, {"fade_loop", true}}}}};
}

Model TapMarker() {
  // The clip, the last fade key and the lifetime share this value, so the marker has just faded
  // out when its time is up. It stays at full strength for the first 0.2 seconds.
  constexpr float kSeconds = 0.5f;
  return {.parts = {{.name = kMoving,
                     .mesh = (Border(kWhite, 4.4, 0.28) + Halo(kCyan, 2.6)).Light(0.9).Lay(),
                     .extras = {{"fade", {{0, 1}, {0.2, 1}, {kSeconds, 0}}}}}},
          .clips = {{"wait", kSeconds, {Grow(kMoving, {0.6, 1, 1})}, ""}},
          .lifetime = kSeconds};
}

// No mesh, just one puff of smoke. The puff lives 0.4 seconds, less than the model's 0.5, so it is
// not cut off.
Model Footprint() {
  Model model{.lifetime = 0.5f};
  model.AddEmitter({.shape = "smoke",
                    .paint = 0xcfc6d8,
                    .additive = false,
                    .burst = 1,
                    .life = 0.4,
                    .volume = "disc",
                    .extent = {0.6, 0, 0.6},
                    .speed = 1,
                    .size = 1.2,
                    .spin = 90},
                   {0, -0.4, 0});
  return model;
}

Model ToyKnight(Paint armour, Paint plume, float sword) { return Ally(Knight(armour, plume, Sword(sword))); }

// Each table lists the slots of one kind of bomb by grade, and the three must stay equally long.
// Assigning through `[]` would silently replace a model that already has the slot, so these
// numbers must stay out of the list in `MakeObjects`.
void AddDecoys(std::map<int, Model>& objects) {
  constexpr int kExploding[] = {7, 26, 27};
  constexpr int kLulling[] = {6, 28, 29};
  constexpr int kPoisoning[] = {5, 30, 31};
  for (int grade = 0; grade < 3; ++grade) {
    objects[kExploding[grade]] = BombDecoy(0xe8603a, CuteEyes() + Smile(), Ball(0xe8603a, 0.2).Up(0.12), grade);
    objects[kLulling[grade]] =
        BombDecoy(0x8fb0f5, SleepyEyes() + Gape(), Egg(0x8fb0f5, 0.12, 0.36, 0.08).Up(0.3), grade);
    objects[kPoisoning[grade]] = BombDecoy(0xa050d0, HollowEyes(kGreen) + Smile(), Cone(kGreen, 0.18, 0.42), grade);
  }
  objects[15] = ScarecrowDecoy(kBlue);
  objects[13] = ScarecrowDecoy(kGreen);
}

}  // namespace

void MakeObjects(const Stage& stage) {
  // Drawn about its own centre, from 1.4 down to -1.4, so that it lies in the middle of the
  // marker.
  const Mesh alarm =
      Polygon(kWhite, {{-0.35, 1.4}, {0.35, 1.4}, {0.18, -0.5}, {-0.18, -0.5}}) + Oval(kWhite, 0.3, 0.3, 8).Up(-1.1);
  // The keys are the game's numbers, and where `Fixture` names one they must agree: 2 is the seal
  // gate, 11 the chest, 34 the flame. A number that is listed twice here would keep its first
  // model and drop the second without an error.
  std::map<int, Model> objects{
      {0, Item(kGreen, Potion())},
      {1, Item(kOrange, Dart())},
      {2, Gate(kRed, Padlock())},
      {3, Gate(kCyan, Plate(kGold, Star(5, 1.2, 0.55), 0.35))},
      {4, Ally(Corpse(0x8fc8a0, kBlue))},
      {8, SpawnMarker(kViolet, {})},
      {9, {.mesh = Shadow(1.9).Up(kActorFloor)}},
      {10, Object(Crate(0xb07a44).Size(2.1, 1.7, 2.1) + Shadow(2.9))},
      {11, Object(Chest())},
      {14, Mine(0x5a7048, 4)},
      {16,
       Object(Hoop(kIron, 0.95, 0.2).Up(0.15), Bomb(0x3a3c58, {}).Size(1.5).Up(-0.5), {Grow(kMoving, {1, 1.1, 1})}, 1)},
      {17, Marker(kRed, alarm)},
      {18, Object({}, Runes(kRed.Darker(0.15f), 4), {Twirl(kMoving, 360)}, 12)},
      {19, Footprint()},
      {20, Marker(0xff5a3a)},
      {21, Marker(kGreen)},
      {22, Marker(kBlue)},
      {23, TapMarker()},
      {24, ToyKnight(0xd09060, kBlue, 0.75)},
      {25, Mine(kGold.Darker(0.2f), 8)},
      {32, ToyKnight(kSteel, kBlue, 0.9)},
      {33, ToyKnight(kGold, kCyan, 1.1)},
      {34, Bonfire()},
      {35, Marker(kGreen, Polygon(kWhite, Plus(1.2)))},
      {36, Marker(kViolet, Polygon(kWhite, Star(5, 1.4, 0.6)))},
  };
  AddDecoys(objects);
  // The slot becomes part of the model's name, as in "Object/7", so changing a key renames the
  // model.
  for (const auto& [slot, model] : objects) AddModel(stage, kPrefabs, fmt::format("Object/{}", slot), model);

  const Mesh fruit = Ball(kRed, 0.9, 12).Up(0.9) + Rod(kWood, 0.08, 0.5, 5).Up(1.7) +
                     Egg(kGreen, 0.45, 0.08, 0.22).Roll(20).At(0.45, 2.05, 0);
  // These last three go by names of their own instead of slot numbers, but are built with the same
  // helpers as the items and the spawn marker.
  AddModel(stage, "apple", "applePop", Item(kGreen, fruit));
  AddModel(stage, "jackbox", "jackboxPop", Item(kOrange, Present(kCyan, kRed)));
  // Tilted and turned to face the camera like the decoys. As the marker's centre it stays still
  // while the runes circle it.
  const Mesh mask = (Ball(kWhite, 1, 14) + DollFeatures(false)).Turn(-50, 180, 0).Up(0.5);
  AddModel(stage, "frenzy", "frenzyPop", SpawnMarker(kRed, mask));
}

}  // namespace cd::content

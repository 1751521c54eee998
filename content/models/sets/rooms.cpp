// The rooms in which the figures are shown outside the dungeon.
#include "content/models/dungeon/ornaments.h"
#include "content/models/figures/people.h"
#include "content/models/kit/tracks.h"
#include "content/models/models.h"
#include "content/models/sets/furniture.h"

namespace cd::content {
namespace {

// The z of the back wall. The floor's first row starts here, and wall pieces are placed relative
// to it.
constexpr float kBack = -4;
// Fourteen tiles of 0.8, the same width as the floor laid in Shell.
constexpr float kWidth = 11.2f;
constexpr Paint kVelvet = 0xa8283f;

/// Floor and back wall.
Mesh Shell(Paint light_tile, Paint dark_tile, Paint paper) {
  constexpr float kTile = 0.8f;
  Mesh shell;
  // Tiles are placed by their centres: columns run from x = -5.2 to 5.2, so the edges lie at 5.6
  // either side, and rows cover z from -4 to 4.8.
  for (int row = 0; row < 11; ++row) {
    for (int column = 0; column < 14; ++column) {
      shell += Rect((row + column) % 2 ? light_tile : dark_tile, kTile, kTile)
                   .Lay()
                   .At((column - 6.5f) * kTile, 0, kBack + (row + 0.5f) * kTile);
    }
  }
  // One strip of wallpaper, as wide as a floor tile and 2 high. The spacing of 0.667 is a third of
  // that height, so the pattern stays even where strips are stacked.
  const Mesh stripes = Rect(paper, 0.4, 2).At(-0.2, 0, 0) + Rect(paper.Darker(0.14f), 0.4, 2).At(0.2, 0, 0) +
                       Oval(paper.Toward(kGold, 0.35f), 0.06, 0.11, 4).Row(3, {0, 0.667, 0}).At(-0.2, 0, 0.02);
  const Mesh panel = Rect(0x4a2a24, 0.8, 1).Up(0.5) + Rect(0x5e382c, 0.6, 0.65).At(0, 0.52, 0.02) +
                     Box(kGold.Darker(0.2f), 0.8, 0.06, 0.08).Up(1);
  // Four strips centred on y = 5 cover 1 to 9, directly above the panel, which ends at 1. Adding
  // 0.5 rounds the count to 14 even if the float division lands slightly below it.
  return shell + (stripes.Row(4, {0, 2, 0}).Up(5) + panel)
                     .Row(static_cast<int>(kWidth / kTile + 0.5f), {kTile, 0, 0})
                     .Front(kBack);
}

/// Paints a pool of light around the figures' place, since a room has too few vertices to be lit well.
Model Room(const Mesh& mesh, Paint motes) {
  // The edit reaches what is in the mesh at this moment; anything added to the model afterwards
  // keeps its own colours.
  Model model{.mesh = mesh.Edit([](Mesh::Vertex& vertex) {
    // Scaling the axes stretches the pool, so that darkness comes on more slowly upwards and in
    // depth than sideways.
    const float distance = glm::length((vertex.position - glm::vec3(0, 1, -1.5)) * glm::vec3(1, 0.75, 0.9));
    // Nothing is darkened within 2, half of the full shade applies at 4.25 (0.35), and it stays at
    // 0.7 from 6.5 outwards.
    const float shade = 0.7f * glm::smoothstep(2.0f, 6.5f, distance);
    // Alpha is kept, so that see-through parts such as halos don't turn solid.
    vertex.color = glm::mix(vertex.color, glm::vec4(Paint(0x140c2c).rgb(), vertex.color.a), shade);
  })};
  // At 5 a second and a life of 5 seconds, about 25 motes float at once. The sizes start and end
  // at 0, so none pops in or out.
  model.AddEmitter({.paint = motes,
                    .rate = 5,
                    .duration = 1,
                    .life = 5,
                    .volume = "box",
                    .extent = {2.4, 2, 1.5},
                    .spread = 60,
                    .speed = 0.15,
                    .size = 0.12,
                    .sizes = {0, 1, 1, 0},
                    .loop = true},
                   {0, 2, -1.8});
  return model;
}

// The gap of 0.1 clears the wallpaper's pattern at 0.02 and the panel's rail, which stands out by
// 0.04.
Mesh OnWall(const Mesh& mesh, float x, float y) { return mesh.At(x, y, kBack + 0.1f); }

// Each drape hangs from -0.15 to height + 0.15, level with the rod. The rod is lowered by half its
// length first, so that rolling it flat leaves it centred.
Mesh Curtained(const Mesh& window, Paint cloth, float width, float height) {
  return window + Drape(cloth, 0.5, height + 0.3f).At(width / 2 + 0.2f, -0.15, 0.15).Pair() +
         Rod(kGold, 0.04, width + 1.2f).Up(-width / 2 - 0.6f).Roll(90).At(0, height + 0.15f, 0.3);
}

Model Hall() {
  Mesh stairs;
  // Each step is a block down to the floor, 0.2 higher and 0.3 further back than the last: from
  // 0.2 at z = -2.6 to 1.0 at -3.8. The velvet is slightly larger than the block, so it shows on
  // the tread and the front.
  for (int step = 0; step < 5; ++step) {
    const float height = 0.2f * (step + 1);
    stairs += (Box(0xb8aac4, 2.1, height, 0.3) + Box(kVelvet, 1.3, height + 0.02f, 0.33) +
               Box(kGold, 1.36, 0.025, 0.03).At(0, height / 2, 0.17))
                  .At(0, height / 2, -2.6f - 0.3f * step) +
              Rod(kCream, 0.035, 0.5, 5).At(1, height, -2.6f - 0.3f * step).Pair();
  }
  // The rail passes the tops of the posts, which climb from 0.7 to 1.5.
  stairs +=
      (Tube(kGold, {{1, 0.68, -2.55, 0.045}, {1, 1.55, -3.9, 0.045}}) + Ball(kGold, 0.09).At(1, 0.74, -2.55)).Pair();
  // Six pieces instead of one long strip give Room vertices along the way to shade. Laid and
  // moved, the runner covers z from -2.5 to 4.7 and so starts under the lowest step.
  const Mesh runner = Rect(kVelvet, 1.3, 1.2).Row(6, {0, 1.2, 0}) +
                      Rect(kGold, 0.05, 1.2).Row(6, {0, 1.2, 0}).At(0.56, 0, 0.004).Pair();
  const Mesh moon = Polygon(kCream, Crescent(0.2));
  const Mesh keyhole = Oval(kGold, 0.13, 0.13).Up(0.1) + Polygon(kGold, {{0, 0.1}, {-0.12, -0.25}, {0.12, -0.25}});
  // Flip mirrors the second door, so that the two open symmetrically. The runner lies at 0.005,
  // below the rug's 0.015.
  return Room(
      Shell(0x8a7aa8, 0x453a6a, 0x5a3a80) + stairs + runner.Lay().At(0, 0.005, 1.1) + Rug(kVelvet, 1.55) +
          OnWall(Curtained(NightWindow(1.6, 2.9), kVelvet, 1.6, 2.9), 0, 1.3) + OnWall(DreamDoor(kCyan), 1.85, 0) +
          OnWall(DreamDoor(kPink).Flip(), -1.85, 0) + OnWall(Picture(kBlue, moon), 1.95, 3) +
          OnWall(Picture(kViolet, keyhole), -1.95, 3) +
          (Column(0xb8aac4, 10).Size(0.4, 0.8, 0.4).At(2.85, 0, -3.6) + Candelabrum(1.9).At(1.2, 0, -3.1)).Pair() +
          Chandelier().At(0, 4.05, -1.8),
      kGold);
}

Model Parlour() {
  const Mesh crest = Polygon(kGold, Star(4, 0.3, 0.08)) + Circle(kGold, 0.2, 0.02);
  // The cases are 1.5 wide, so those centred on 2.1 and 3.6 meet at 2.85. An offset of 0.3 from
  // the wall leaves room for their tops, which reach 0.275 back.
  return Room(Shell(0x7a4e34, 0x6a422c, 0x2f4a6a) + Rug(kPlum, 1.9) + Fireplace().At(-1.6, 0, kBack + 0.25f) +
                  OnWall(Picture(kPlum, crest).Size(1.3), -1.6, 2.75) + Bookcase(3).At(2.1, 0, kBack + 0.3f) +
                  OnWall(Curtained(NightWindow(1, 2.5), kPlum, 1, 2.5), 0.4, 1.3) +
                  Bookcase(9).At(3.6, 0, kBack + 0.3f).Pair() + Armchair(kVelvet).Yaw(-30).At(1.5, 0, -2.2) +
                  TeaTable().Size(0.8).At(1.3, 0, -1.1) + Chandelier().At(0, 4.1, -1.8),
              kOrange);
}

Model BonusStage() {
  Mesh rays;
  // Sixteen wedges at 22.5 degrees fill the circle. Each spans 2 * atan(0.52 / 2.6), about 22.6
  // degrees, just enough to leave no gaps; a change to width, length or count must keep this.
  for (int i = 0; i < 16; ++i)
    rays +=
        Polygon(i % 2 ? kGold : 0xe8783a, {{0, 0}, {-0.52, 2.6}, {0.52, 2.6}}).Blend(kCream, 1.5, -1).Roll(22.5f * i);
  Mesh bulbs;
  // Stops at 345 so that the 24 bulbs, 15 degrees apart, don't double the first.
  for (const glm::vec2 place : Arc(2.65, 0, 345, 23))
    bulbs += (Ball(kCream, 0.08).Unlit() + Halo(kYellow, 0.3).Light(0.6).Front(0.1)).At(place.x, place.y, 0.1);
  const Mesh hoard = Dome(kGold, 0.55, 0.35).Rough(0.03, 2) + Gem(kCyan, 0.14, 0.4).Up(0.48) +
                     Gem(kPink, 0.1, 0.26).At(0.3, 0.3, 0.25);
  return Room(Shell(0x7a4e34, 0x6a422c, kPlum) + Rug(kVelvet, 1.7) + OnWall(rays.Unlit() + bulbs, 0, 2) +
                  (Drape(kVelvet, 2.4, 8).At(3.1, 0, -3) + hoard.At(1.4, 0, -1.6)).Pair() +
                  Drape(kVelvet, 6, 3).At(0, 4.3, -2.8),
              kYellow);
}

// Adds to a finished room, so the orrery escapes the darkening that Room paints. The sun and its
// rod join the still mesh, while rings and planets form a part that turns.
void AddOrrery(Model& room) {
  constexpr glm::vec3 kCentre{0, 3.6, -2};
  const Mesh planets =
      Ball(kCyan, 0.12).Front(0.8) + Ball(kPink, 0.15).At(-1.25, 0, 0) + Ball(kGreen, 0.1).Front(-1.25);
  room.mesh += (Ball(kYellow, 0.25).Unlit() + Halo(kYellow, 0.9).Light(0.6) + Rod(kGold, 0.015, 4, 4)).At(kCentre);
  // The mesh is already moved to the centre, so the part also names that point as its pivot;
  // without it the rings would swing about the room's origin. The tilt lies within the mesh, so
  // the tilted rings sway as they turn about the upright axis.
  room.parts.push_back({"Orrery", "",
                        (Hoop(kGold, 0.8, 0.015, 20) + Hoop(kGold, 1.25, 0.015, 24) + planets).Roll(14).At(kCentre),
                        kCentre});
  room.clips = {Loop("wait", 16, {Twirl("Orrery", 360)})};
}

Model Observatory() {
  const Mesh telescope =
      Tube(kWood, {{0, 1.1, 0, 0.03}, {0, 0, 0.4, 0.03}}, 4).Around(3) +
      (Lathe(kGold, {{0, -0.6}, {0.06, -0.6}, {0.1, 0}, {0.15, 0.7}, {0, 0.7}}) + Hoop(kIndigo, 0.14, 0.03).Up(0.5))
          .Turn(-25, 0, 50)
          .Up(1.2);
  // The scaled column is 2.3 * 0.35 = 0.8 high, where the ball's underside, 1.06 - 0.26, rests.
  const Mesh globe =
      Column(0x8a7fa8, 2.3).Size(0.35) +
      (Ball(0xa8e8ff, 0.26).Blend(kViolet, 0.2, -0.3).Unlit() + Halo(kCyan, 0.7).Light(0.5).Front(0.3)).Up(1.06);
  Model room = Room(Shell(0x3f3a80, 0x2c2860, 0x2a2668) + Rug(kIndigo, 1.8) +
                        OnWall(Curtained(NightWindow(3.2, 4.6), kPlum, 3.2, 4.6), 0, 0.5) +
                        telescope.At(1.55, 0, -2.3) + globe.At(-1.45, 0, -1.8) + Books(2).Size(0.3).At(1.2, 0, -0.9) +
                        Bookcase(5).At(3.1, 0, kBack + 0.3f).Pair(),
                    kCyan);
  AddOrrery(room);
  return room;
}

Model Brewery() {
  // Shared by the cauldron and its bubbles, so that they move together.
  constexpr glm::vec3 kCauldron{0, 0, 1.25};
  Mesh shelf = Box(kWood, 2.1, 0.06, 0.35);
  float x = -0.8f;
  // Five bottles stand from x = -0.8 to 0.8. Their y of 0.03 is half the board's thickness, which
  // puts them on its top.
  for (const Paint potion : {kGreen, kPink, kCyan, kOrange, kViolet}) {
    shelf += (Lathe(potion, {{0.08, 0}, {0.14, 0.12}, {0.04, 0.26}, {0.04, 0.36}}, 8).Blend(kWhite, 0.1, 0.5).Unlit() +
              Rod(kWood, 0.045, 0.05, 6).Up(0.36))
                 .At(x, 0.03, 0.05);
    x += 0.4f;
  }
  // The brew lies at 0.49, just below the rim, and its edge at radius 0.4 is hidden in the gold
  // hoop.
  const Mesh cauldron = Lathe(0x3a3850, {{0.2, 0}, {0.46, 0.16}, {0.48, 0.34}, {0.39, 0.5}}, 14) +
                        Hoop(kGold, 0.41, 0.045, 14).Up(0.5) + Spot(0xd8ffb0, kGreen, 0.4).Unlit().Lay().Up(0.49) +
                        Flame(kRed, kYellow, 0.07, 0.22).Front(0.42).Around(9);
  Model room =
      Room(Shell(0x5a6070, 0x454a5c, 0x28504a) + Rug(0x2a6058, 1.9) + OnWall(shelf, 0, 1.5) +
               OnWall(shelf.Flip(), 0, 2.3) + OnWall(NightWindow(1.3, 1.7), 0, 3.1) +
               (Bookcase(7).At(2, 0, kBack + 0.3f) + Candelabrum(1.3).At(1.5, 0, -1.5)).Pair() +
               Barrel().Size(0.45).At(-1.2, 0, -2.8) + Urn(kPlum).Size(0.45).At(1.1, 0, -2.8) + cauldron.At(kCauldron),
           kGreen);
  room.AddEmitter({.shape = "bubble",
                   .paint = kGreen,
                   .rate = 4,
                   .duration = 1,
                   .life = 1.2,
                   .volume = "disc",
                   .extent = glm::vec3(0.3f),
                   .speed = 0.35,
                   .size = 0.13,
                   .loop = true},
                  kCauldron + glm::vec3(0, 0.5, 0));
  return room;
}

}  // namespace

void MakeRooms(const Stage& stage) {
  AddModel(stage, kPrefabs, "Set/Home", Hall());
  AddModel(stage, kPrefabs, "Set/Story", Parlour());
  AddModel(stage, kPrefabs, "Set/Bonus", BonusStage());
  AddModel(stage, kPrefabs, "Set/Gacha", Observatory());
  AddModel(stage, kPrefabs, "Set/Trade", Brewery());
  // The last two sets are furniture alone: they skip Room, so they have no floor, wall, motes or
  // painted shade.
  AddModel(stage, kPrefabs, "Set/Alone",
           {.mesh = Armchair(kIndigo.Lighter(0.15f)).Size(0.8).Yaw(-25).At(1.25, 0, -0.7) +
                    Books(6).Size(0.28).At(-1.1, 0, -0.6)});
  AddModel(stage, kPrefabs, "Set/Visit", {.mesh = TeaTable().Front(-0.7)});
}

}  // namespace cd::content

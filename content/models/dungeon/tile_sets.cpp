// The eight tile sets. Floors are light and calm and walls dark and busy, so that the way is plain at a glance.
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "content/models/dungeon/ornaments.h"
#include "content/models/dungeon/tile.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

/// The sides on which each wall model borders open ground. North is +z.
constexpr std::array<std::string_view, 39> kOpenSides{
    "",    "N",   "W",   "E",   "S",  "NW", "WS", "NE", "ES",  "",    "",    "",    "",
    "NWE", "NWS", "NES", "WES", "NW", "WS", "NE", "ES", "NWE", "NWE", "NWS", "NWS", "NES",
    "NES", "WES", "WES", "NS",  "WE", "N",  "N",  "W",  "W",   "E",   "E",   "S",   "S"};
// The place of a side in this string is the number of quarter turns that bring an edge from north
// to it, so E is 1 and W is 3. A letter in kOpenSides that is absent here would make find return
// npos and turn the edge by a meaningless angle.
constexpr std::string_view kClockwiseSides = "NESW";
/// The models from 1 to this one line the rooms, many in a row.
constexpr int kLastStraightWall = 4;
// Just below the underside of the paving, which lies at 2.34, so no gap opens between wall and
// floor. Nothing is modelled further down.
constexpr float kWallFoot = 2.3f;

// Each set is filled in by position, so a change in the order of the fields has to be made in all
// eight makers too. The floor is already at its final height; the facing, filler, fence and
// ornaments start near y = 0 and are lifted by Wall.
struct TileSet {
  std::string_view name;
  Paint ground;
  Paint wall;
  Paint coping;
  Mesh floor;
  /// Drawn on a wall's open side, between y = 0 and 1.5.
  Mesh facing;
  /// Lies on the walls that have no ornament.
  Mesh filler;
  /// Stands on the straight walls.
  Mesh fence;
  // Must not be empty: Wall takes the model's number modulo the size. With five entries model 5
  // gets the first and model 7 the third.
  std::vector<Mesh> ornaments;
};

// Two courses whose joints do not meet: three stones of 1.52 above two of 2.34, with gaps of 0.14.
// Both are about 4.8 wide, and they fill 0.1 to 1.4 of the facing's height.
Mesh Masonry(Paint paint) {
  return Rect(paint, 1.52, 0.6).Row(3, {1.66, 0, 0}).Up(1.1) +
         Rect(paint.Darker(0.2f), 2.34, 0.6).Row(2, {2.48, 0, 0}).Up(0.4);
}

// Both ends hang down to y = 1 at x = -2.5 and 2.5, so the fringe runs on unbroken along a row of
// walls.
Mesh Fringe(Paint paint) {
  return Polygon(paint, {{-2.5, 1.5},
                         {-2.5, 1},
                         {-1.8, 0.45},
                         {-1.2, 1.05},
                         {-0.4, 0.25},
                         {0.3, 1},
                         {1, 0.6},
                         {1.5, 1.05},
                         {2, 0.4},
                         {2.5, 1},
                         {2.5, 1.5}});
}

Mesh Crack(Paint paint, float width) {
  // The branch starts at the third point of the main line, so the two stay joined if that point is
  // moved in both.
  return Stroke(paint, {{-1.9, 1.2}, {-0.9, 0.7}, {-0.5, -0.2}, {0.6, -0.5}, {1.2, -1.6}}, width) +
         Stroke(paint, {{-0.5, -0.2}, {-1.2, -1.1}}, width * 0.7f);
}

Mesh Twinkle(Paint paint, float size) { return Polygon(paint, Star(4, size, size / 4)).Unlit(); }

// The small lift keeps the drawing from coinciding with the top of the wall, on which Wall puts
// it.
Mesh OnTop(const Mesh& drawing) { return drawing.Lay().Up(0.03); }

/// A whole square, lighter in the middle.
Mesh Ground(Paint paint) {
  // Ends up 0.02 above the ground instead of 0.025, a little under the first layer. The sets draw
  // on the second layer above it.
  return Paver(paint) + Inlay(Spot(paint.Lighter(0.14f), paint, 3.3, 4).Roll(45), 1).Up(-0.005);
}

TileSet Cellar() {
  constexpr Paint kStone = 0x938aa6;
  constexpr Paint kWall = 0x393152;
  // Four flagstones of unequal size with joints of about 0.14 between them. As they do not
  // overlap, they can share one layer.
  const Mesh floor = Paver(kStone) + Inlay(Rect(kStone.Lighter(0.1f), 2.6, 2.1).At(-0.95, 1.2, 0) +
                                           Rect(kStone.Darker(0.07f), 1.75, 2.1).At(1.37, 1.2, 0) +
                                           Rect(kStone.Toward(kCream, 0.16f), 2.8, 2.25).At(0.85, -1.12, 0) +
                                           Rect(kStone.Lighter(0.04f), 1.55, 2.25).At(-1.47, -1.12, 0));
  // For the filler the masonry is first centred on 0, then stretched to 3.2 times its height, so
  // two courses cover about 4.2 of the 5 units of the wall's top.
  return {"Cellar",
          kStone,
          kWall,
          0x6f6390,
          floor,
          Masonry(0x7a6c96),
          OnTop(Masonry(kWall.Lighter(0.06f)).Up(-0.75).Size(0.95, 3.2, 1)),
          Candles(kOrange).Size(0.7),
          {Barrel(), Brazier(kIron, kOrange), Crate(kWood), Column(0x8a7fa8, 2.3), Urn(kPlum.Lighter(0.2f))}};
}

TileSet Forest() {
  constexpr Paint kGrass = 0x78a854;
  const Mesh tuft = Polygon(kGrass.Darker(0.2f),
                            {{-0.2, 0}, {-0.35, 0.45}, {-0.08, 0.2}, {0, 0.6}, {0.1, 0.2}, {0.35, 0.4}, {0.2, 0}});
  // Tufts and flowers go on the second layer, above the light patch that Ground has laid.
  const Mesh floor =
      Ground(kGrass) + Inlay(tuft.At(-1.4, 1, 0) + tuft.At(1.3, -1.7, 0) + Oval(kCream, 0.13, 0.13, 5).At(1.5, 1.4, 0) +
                                 Oval(kYellow, 0.11, 0.11, 5).At(-1.1, -1.4, 0),
                             2);
  // The fringe hangs 0.02 in front of its backing, since two faces in the same plane would
  // flicker. The facings of the other sets keep such distances too.
  return {"Forest",
          kGrass,
          0x1f4636,
          0x357a42,
          floor,
          Rect(0x6b4a30, 5, 1.5).Up(0.75) + Fringe(0x3f8f48).Front(0.02),
          Fir(0x246048).Size(1.25, 0.9, 1.25),
          Tree(0x3f9b4a).Size(1.1, 0.9, 1.1),
          {Mushroom(kRed), Fir(kLeaf), Stump(), Tree(0xe58fb0), Boulders(0x8a9488, 2)}};
}

TileSet Ice() {
  constexpr Paint kSnow = 0xa9bbd6;
  const Mesh floor = Ground(kSnow) + Inlay(Polygon(kWhite, Star(6, 0.45, 0.15)).At(-1.3, 1.3, 0) +
                                               Polygon(kSnow.Darker(0.1f), Star(6, 0.3, 0.1)).At(1.4, -1.2, 0),
                                           2);
  return {"Ice",
          kSnow,
          0x27477e,
          0x6fa6dc,
          floor,
          Rect(0x3f78c0, 5, 1.5).Up(0.75) + Fringe(0xdff4ff).Front(0.02),
          Dome(0x315a9a, 2.2, 0.8, 6).Rough(0.2, 4),
          Crystals(0x5cb8f0).Size(0.7),
          {Crystals(kCyan), Fir(0xcfe8f2), Boulders(0x9cc4ea, 4), Crystals(0xb49cff), Column(0xa8d8f5, 2.2)}};
}

TileSet Volcano() {
  constexpr Paint kAsh = 0x8f746c;
  const Mesh embers = Crack(0xff6a20, 0.16).Unlit();
  // The glow at the foot of the facing is blended while centred on 0, from -0.2 to 0.2, and only
  // then raised by 0.2. Blending it after the move would put most of it past the end of the range.
  return {"Volcano",
          kAsh,
          0x2b1a22,
          0x5c3434,
          Ground(kAsh) + Inlay(Crack(kAsh.Darker(0.18f), 0.09), 2),
          Masonry(0x4d2c2e) + Rect(kOrange, 5, 0.4).Blend(0x7a2418, -0.2, 0.2).Unlit().At(0, 0.2, 0.02),
          OnTop(Crack(0xa8341a, 0.18).Unlit()),
          OnTop(embers) + Boulders(0x4a3238, 6).Size(0.75),
          {Vent(), Crystals(0xff5a3a), Brazier(0x4a3238, kRed), Boulders(0x5c4044, 8), Obelisk(0x4a3238)}};
}

TileSet Desert() {
  constexpr Paint kSand = 0xcfae76;
  const Mesh ripple = Stroke(kSand.Darker(0.1f), {{-1, 0}, {-0.4, 0.2}, {0.3, -0.1}, {1, 0.1}}, 0.1);
  // The band lies 0.02 in front of the masonry and the lozenges 0.04. They are 1 apart, from -2 to
  // 2, so the pattern keeps its rhythm into the next square, whose first one is at 3.
  const Mesh glyphs =
      Rect(0x2f8f9a, 5, 0.5).At(0, 0.95, 0.02) + Oval(kGold, 0.28, 0.22, 4).Row(5, {1, 0, 0}).At(0, 0.95, 0.04);
  return {"Desert",
          kSand,
          0x74492e,
          0xb5824a,
          Ground(kSand) + Inlay(ripple.At(-0.9, 1.3, 0) + ripple.At(0.8, -1.2, 0), 2),
          Masonry(0xb98850) + glyphs,
          Slab(0x825434, 0x5c3824, 3.8, 0.4, 3.8, 0.4),
          Column(0xd2a868, 1.7),
          {Cactus(), Obelisk(0xd2a868), Urn(0x2f8f9a), Brazier(0xb98850, kOrange), Boulders(0xc29660, 3)}};
}

TileSet Toy() {
  constexpr Paint kMat = 0xdcc6ae;
  // Two of these, on opposite corners, leave the mat bare on the other two and so make a
  // chequerboard.
  const Mesh patch = Rect(0xdcaeb2, 2.35, 2.35);
  const Mesh blocks = Rect(kRed, 1.55, 1.3).At(-1.66, 0.75, 0) + Rect(kYellow, 1.55, 1.3).Up(0.75) +
                      Rect(kGreen, 1.55, 1.3).At(1.66, 0.75, 0);
  // Placed in one corner and then turned round the middle, which gives a stud in each corner.
  const Mesh studs = Lathe(0x4d62b8, {{0.7, 0}, {0.7, 0.35}, {0, 0.35}}, 6).At(1.2, 0, 1.2).Around(4);
  return {"Toy",
          kMat,
          0x3c4c9c,
          0xe0709a,
          Paver(kMat) + Inlay(patch.At(-1.18, 1.18, 0) + patch.At(1.18, -1.18, 0)),
          blocks + Polygon(kWhite, Star(5, 0.45, 0.2)).Row(3, {1.66, 0, 0}).At(0, 0.75, 0.02),
          studs,
          ToyTower(kCream, kRed).Size(0.85),
          {StackingRings(), Present(kGreen, kRed), ToyTower(kYellow, kCyan), Crate(kOrange), Present(kPink, kWhite)}};
}

TileSet Library() {
  constexpr Paint kMarble = 0x74aaa8;
  const Mesh floor = Ground(kMarble) +
                     Inlay(Circle(kMarble.Lighter(0.25f), 2.1, 0.14, 4) + Oval(kMarble.Darker(0.12f), 0.5, 0.5, 4), 2);
  // The spines are stretched to 1.2 and raised by 0.2, so the tallest ends at about 1.4, under the
  // upper edge of the backing.
  return {"Library",
          kMarble,
          0x173848,
          0x7a5236,
          floor,
          Rect(0x33221c, 5, 1.5).Up(0.75) + Spines(4.7, 9, 1).Size(1, 1.2, 1).At(0, 0.2, 0.02),
          OnTop(Circle(0x24566a, 1.5, 0.12, 10) + Circle(0x24566a, 0.7, 0.1, 8)),
          Books(4),
          {Coral(0xff7f8f), Books(11), Candles(kCyan), Column(0x8fbfba, 2.3), Coral(0x5fd6a0)}};
}

TileSet Void() {
  constexpr Paint kGlass = 0x6f62b8;
  const Mesh floor =
      Ground(kGlass) + Inlay(Border(0x9d90ee, 4.3, 0.07).Unlit() + Twinkle(0xc8c0ff, 0.3).At(1.2, 1.1, 0), 2);
  // Shared by the filler and the fence, so straight walls show the same stars under their gem.
  const Mesh stars = Twinkle(kCream, 0.35).At(-1.2, 0.9, 0) + Twinkle(kCyan, 0.2).At(1.4, -0.4, 0) +
                     Twinkle(kPink, 0.15).At(-0.2, -1.6, 0);
  return {"Void",
          kGlass,
          0x120e30,
          0x3a2d80,
          floor,
          Rect(0x271d5e, 5, 1.5).Up(0.75) + Rect(kCyan, 5, 0.1).Unlit().At(0, 1.2, 0.02),
          OnTop(stars),
          OnTop(stars) + Gem(kViolet, 0.5, 1.5).Up(1.2),
          {Planet(kOrange), Plate(kYellow, Crescent(0.95), 0.3).Unlit().Pitch(35).Up(1.3), Crystals(kViolet),
           Planet(kCyan), Plate(kGold, Star(5, 1, 0.45), 0.3).Pitch(35).Up(1.3)}};
}

// Model 0 is the solid block without open sides, topped by the filler. Any other number must be an
// index of kOpenSides: each of its sides gets a coping, and a facing if it can be seen, and the
// top gets a fence or an ornament. Models with an empty entry, such as 9, have no edges but still
// carry an ornament.
Mesh Wall(const TileSet& set, int model) {
  const Mesh body = Slab(set.wall, set.wall.Darker(0.3f), kSquare, kWallTop - kWallFoot, kSquare, 0).Up(kWallFoot);
  if (model == 0) return body + set.filler.Up(kWallTop);

  Mesh wall = body;
  for (const char side : kOpenSides[model]) {
    // For "NW" this gives 0 and then 3: the first edge stays at +z with a coping 0.2 high, the
    // second is turned by 270 degrees with one of 0.26.
    const auto quarter = static_cast<float>(kClockwiseSides.find(side));
    // Copings of adjoining sides differ in height, since they overlap at the corner.
    Mesh edge =
        Slab(set.coping, set.coping.Darker(0.3f), kSquare, 0.2f + 0.02f * quarter, 0.8, 0.06).At(0, kWallTop, 2.14);
    // The camera looks north, so it never sees a north side.
    if (side != 'N') edge += set.facing.At(0, kGround + 0.04f, kSquare / 2 + 0.02f);
    // Each edge is built on the north side and turned as a whole, so coping and facing need only
    // one set of positions. The coping reaches to 2.54 and so overhangs the facing at 2.52.
    wall += edge.Yaw(90 * quarter);
  }
  // Model 4 still gets the fence; from 5 on the ornaments take turns.
  const Mesh& ornament = model <= kLastStraightWall ? set.fence : set.ornaments[model % set.ornaments.size()];
  // Size and turn depend on the number alone, so a model comes out the same on each run and varies
  // in the same way in every set. The offset of 50 keeps the two from sharing a noise value. Both
  // are applied before the lift, so the ornament keeps its foot on the wall.
  return wall + ornament.Size(1 + 0.08f * Noise(model)).Yaw(30 * Noise(model + 50)).Up(kWallTop);
}

/// A flight of steps in a golden frame.
Mesh Stairs(const TileSet& set) {
  constexpr int kSteps = 5;
  constexpr float kWell = 4;
  // 0.8 for each step, so the five fill the well exactly.
  constexpr float kTread = kWell / kSteps;
  // The bars begin 1.95 from the middle and so cover the rim of the well, which lies at 2.
  Mesh stairs = Slab(kGold, kGold.Darker(0.4f), kSquare, 0.35, 0.55, 0.08).At(0, kGround - 0.1f, 2.22).Around(4);
  // They fall towards the camera, which could not see into them the other way round.
  for (int i = 0; i < kSteps; ++i) {
    // Each step is darker than the one above, by 0 for the first up to 0.76 for the last, which
    // makes the well look deep.
    const Paint paint = set.ground.Lighter(0.35f).Darker(0.19f * i);
    // A step is as high as the drop to the next, so no gap shows between them. Their middles run
    // from z = 1.6 down to -1.6.
    stairs += Slab(paint, paint.Darker(0.9f), kWell, 0.4, kTread, 0)
                  .At(0, kGround - 0.5f - 0.4f * i, kWell / 2 - kTread * (i + 0.5f));
  }
  // Set at the far side of the middle from where it faces, so that the four walls show inwards.
  // They reach from the ground down to 0.06.
  const Mesh lining = Rect(set.wall.Darker(0.3f), kWell, 2.4).At(0, kGround - 1.2f, -kWell / 2).Around(4);
  const Mesh arrow =
      Polygon(kYellow, {{0, -0.8}, {0.9, 0.1}, {0.35, 0.1}, {0.35, 0.8}, {-0.35, 0.8}, {-0.35, 0.1}, {-0.9, 0.1}});
  // It hangs in the well, under the feet of whoever stands on the stairs, who would otherwise wear it on the legs. It
  // points up the steps, as the host asks the player to go up them.
  return stairs + lining + arrow.Unlit().Lay().Yaw(180).Pitch(-35).At(0, kGround - 0.5f, -0.6);
}

/// The light at the bottom of a dream. The player stands in it through the celebration of the clear, so it rises only
/// round the figure.
Mesh Goal(const TileSet& set) {
  // Starts at a radius of 1.7, which leaves room round the figure's 1.4, and fades to nothing at
  // the top.
  const Mesh beam = Lathe(kYellow, {{1.7, 0}, {2, 5}}, 10).Vanish(0, 5).Light(0.4);
  // The ring and the bright spot do not overlap and share the first layer; the star crosses the
  // spot and needs the second. Beam and gems are built from y = 0 and lifted together.
  return Paver(set.wall.Lighter(0.15f)) + Inlay(Spot(kWhite, kGold, 1.8).Unlit() + Circle(kGold, 2.15, 0.16).Unlit()) +
         Inlay(Polygon(kWhite, Star(8, 1.7, 0.6)).Unlit(), 2) +
         (beam + Gem(set.coping.Lighter(0.3f), 0.25, 1.1, 4).At(2, 0.5, 2).Around(4)).Up(kGround);
}

// The order counts: MakeTileSets numbers the block models by it. Each call builds all the meshes
// anew.
std::vector<TileSet> TileSets() { return {Cellar(), Forest(), Ice(), Volcano(), Desert(), Toy(), Library(), Void()}; }

}  // namespace

// Calls the same Stairs and Goal as MakeTileSets, so the meshes handed out agree with the models.
// The names, such as Cellar/Stairs, lack the Prefabs/ in front.
std::vector<std::pair<std::string, Mesh>> Landings() {
  std::vector<std::pair<std::string, Mesh>> landings;
  for (const TileSet& set : TileSets()) {
    landings.emplace_back(fmt::format("{}/Stairs", set.name), Stairs(set));
    landings.emplace_back(fmt::format("{}/Goal", set.name), Goal(set));
  }
  return landings;
}

void MakeTileSets(const Stage& stage) {
  int number = 0;
  for (const TileSet& set : TileSets()) {
    // Holds the set by reference, so it must not outlive this turn of the loop.
    const auto add = [&](const std::string& name, const Mesh& mesh) {
      AddModel(stage, kPrefabs, fmt::format("Prefabs/{}/{}", set.name, name), {.mesh = mesh});
    };
    add("Block", Wall(set, 0));
    // Starts at 1 because 0 is the block above, and runs to Wall38. std::ssize is signed, so the
    // comparison with an int does not mix signs.
    for (int model = 1; model < std::ssize(kOpenSides); ++model) add(fmt::format("Wall{}", model), Wall(set, model));
    add("Floor", set.floor);
    // The same floor moved 12% towards the colour of the walls, so that the two differ only in
    // shade.
    add("Corridor", set.floor.Tint(set.wall, 0.12f));
    add("Stairs", Stairs(set));
    add("Goal", Goal(set));
    // The block is added a second time under a name of its own, block1 for the Cellar up to block8
    // for the Void. Inserting a set in the middle of TileSets would renumber those after it.
    AddModel(stage, fmt::format("block{}", ++number), "Block", {.mesh = Wall(set, 0)});
  }
}

}  // namespace cd::content

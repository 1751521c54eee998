/*
 * Builds each prop from a few simple shapes that are coloured, turned and moved, then joined with
 * + into one mesh returned by value. Order matters within a chain: a part is scaled and turned
 * round the origin first and lifted into place last, so its offset stays as written. Nothing is
 * kept between calls, and the variety in books, spines and boulders comes from the seeds handed to
 * Noise and Rock. The tile sets further on use these props as ornaments, fences and wall facings.
 */
#include "content/models/dungeon/ornaments.h"

#include <array>
#include <cmath>

namespace cd::content {
namespace {

// The sign is dropped before the cast, since converting a negative float to an unsigned type is
// undefined. A noise of -0.475 becomes 47, and 47 % 6 picks the last colour.
Paint Binding(int seed) {
  constexpr std::array<Paint, 6> kBindings{0xa8394a, 0x3d6fb0, 0x3f8f66, 0xc99a3c, 0x7a4aa0, 0xd9cbb0};
  return kBindings[static_cast<std::size_t>(std::abs(Noise(seed)) * 100) % kBindings.size()];
}

// Its eight sides match those of the barrel and the urn, so the hoop runs parallel to their faces.
Mesh Band(Paint paint, float radius, float from, float to) { return Lathe(paint, {{radius, from}, {radius, to}}, 8); }

}  // namespace

// The staves are about 0.78 to 0.82 wide where the hoops sit, so hoops of 0.86 stand clear of
// them. The lid lies 0.08 below the rim.
Mesh Barrel() {
  return Lathe(kWood, {{0.7, 0}, {0.9, 0.85}, {0.7, 1.7}}, 8) +
         Oval(kWood.Lighter(0.2f), 0.72, 0.72, 8).Lay().Up(1.62) + Band(kIron, 0.86, 0.35, 0.52) +
         Band(kIron, 0.86, 1.18, 1.35);
}

Mesh Crate(Paint paint) {
  // The box reaches 0.8 from its middle, so the panel at 0.82 and the plank at 0.85 each lie in
  // front of what is behind them.
  const Mesh face = Rect(paint.Darker(0.3f), 1.2, 1.2).Front(0.82) + Rect(paint, 1.6, 0.26).Roll(45).Front(0.85);
  // Four copies dress the sides and the pitched one the top; the bottom stays bare. All is built
  // round the middle of the box, so the lift of half its height comes last.
  return (Box(paint, 1.6, 1.6, 1.6) + face.Around(4) + face.Pitch(-90)).Up(0.8);
}

Mesh Candles(Paint fire) {
  // The flame follows the height of the wax: a candle of 1.3 carries it at 1.65. The last point of
  // the profile, at radius 0, closes the top.
  const auto candle = [&](float height) {
    return Lathe(kCream, {{0.22, 0}, {0.2, height}, {0, height}}, 5) +
           Gem(fire, 0.2, 0.7, 4).Unlit().Up(height + 0.35f);
  };
  return candle(1.3) + candle(0.8).At(0.6, 0, -0.3) + candle(0.55).At(-0.5, 0, -0.4) +
         Halo(fire, 1.9).Light(0.45).Lay().Up(0.3);
}

// The profile ends lower in the middle (0.9) than at the rim (1), which hollows the bowl. The
// flame is set at 0.85, so that no gap shows under it.
Mesh Brazier(Paint stone, Paint fire) {
  return Lathe(stone, {{0.6, 0}, {0.3, 0.5}, {0.8, 1}, {0, 0.9}}, 6).Faceted() +
         Flame(fire, kYellow.Toward(fire, 0.2f), 0.5, 1.5).Up(0.85) + Halo(fire, 2.1).Light(0.45).Lay().Up(0.3);
}

// With a height of 2.3 the shaft runs from 0.3 to 2 and the cap fills 2 to 2.3. The shaft starts
// 0.05 inside the plinth. A height of 0.6 or less would leave no shaft between the two.
Mesh Column(Paint paint, float height) {
  return Slab(paint, paint.Darker(0.3f), 1.7, 0.35, 1.7, 0.1) +
         Lathe(paint, {{0.6, 0.3}, {0.55, height - 0.3}}, 7).Faceted() +
         Box(paint.Lighter(0.15f), 1.5, 0.3, 1.5).Up(height - 0.15f);
}

Mesh Urn(Paint paint) {
  return Lathe(paint, {{0.35, 0}, {0.8, 0.7}, {0.7, 1.15}, {0.32, 1.45}, {0.5, 1.7}}, 8) +
         Band(kGold, 0.81, 0.72, 0.9) + Oval(paint.Darker(0.7f), 0.46, 0.46, 8).Lay().Up(1.66);
}

Mesh Fir(Paint paint) {
  // One tier serves for all three. Each begins below the tip of the one under it: the first ends
  // at 1.5, the second spans 0.85 to 1.94 and the third starts at 1.6.
  const Mesh tier = Cone(paint.Darker(0.25f), 1.6, 1.4, 7).Blend(paint.Lighter(0.2f), 0, 1.4).Faceted();
  return tier.Up(0.1) + tier.Size(0.78).Yaw(25).Up(0.85) + tier.Size(0.55).Up(1.6);
}

Mesh Tree(Paint paint) {
  return Cone(kWood, 0.45, 1.6, 5) + Rock(paint, 1.35, 3).Size(1, 0.7, 1).Up(1.5) +
         Rock(paint.Lighter(0.12f), 0.8, 5).At(0.9, 0.9, -0.6);
}

Mesh Mushroom(Paint cap) {
  // The spots are set on a dome of radius 1 and squashed together with it, so they keep to the cap
  // when its proportions change.
  const Mesh spot = Oval(kCream, 0.18, 0.18, 5).Front(1.0).Pitch(-42).Around(5);
  return Lathe(kCream, {{0.45, 0}, {0.3, 1}}, 6) + (Dome(cap, 1, 1, 9) + spot).Size(1.15, 0.8, 1.15).Up(0.9);
}

Mesh Stump() {
  return Lathe(kWood.Darker(0.2f), {{1.2, 0}, {0.85, 0.35}, {0.8, 0.9}}, 8).Faceted() +
         Spot(0xb98a52, 0xe6c48a, 0.8, 8).Lay().Up(0.9) + Mushroom(kOrange).Size(0.4).At(1.1, 0, -0.7);
}

Mesh Boulders(Paint paint, int seed) {
  return Rock(paint, 1.15, seed).Up(0.45) + Rock(paint, 0.6, seed + 1).At(1.1, 0.2, -0.7);
}

Mesh Crystals(Paint paint) {
  const Mesh shard =
      Lathe(paint.Darker(0.2f), {{0.3, 0}, {0.48, 1.6}, {0, 2.4}}, 5).Faceted().Blend(paint.Lighter(0.7f), 0.3, 2.4);
  // The small shards lean and shift before they are repeated, so the three spread evenly round the
  // upright one.
  return shard + shard.Size(0.65).Roll(-32).At(0.3, 0, 0).Around(3) + Halo(paint, 1.9).Light(0.4).Lay().Up(0.3);
}

Mesh Vent() {
  return Lathe(0x3d2b30, {{1.6, 0}, {0.9, 0.8}, {0.7, 1.4}}, 7).Faceted().Blend(0xb3401e, 0.7, 1.5) +
         Spot(kYellow, 0xff5a1a, 0.7, 7).Unlit().Lay().Up(1.33);
}

Mesh Cactus() {
  // The fourth number of each point is the tube's radius; 0 closes the tip. The arm starts on the
  // trunk's axis, which hides its open end.
  const Mesh arm = Tube(kLeaf, {{0, 0.8, 0, 0.24}, {0.8, 0.9, 0, 0.26}, {0.85, 1.6, 0, 0.24}, {0.85, 1.8, 0, 0}}, 5);
  return Lathe(kLeaf, {{0.4, 0}, {0.45, 1.9}, {0, 2.25}}, 6) + arm + arm.Flip().Up(-0.3) +
         Gem(kPink, 0.22, 0.3).Up(2.3);
}

Mesh Obelisk(Paint paint) {
  // The quarter turn lines the edges of the four-sided tip up with those of the shaft.
  return Slab(paint, paint.Darker(0.35f), 1.3, 1.9, 1.3, 0.22) + Cone(kGold, 0.62, 0.55, 4).Yaw(45).Faceted().Up(1.9);
}

Mesh ToyTower(Paint wall, Paint roof) {
  return Lathe(wall, {{0.8, 0}, {0.8, 1.2}}, 8) + Cone(roof, 1.1, 1.2, 8).Faceted().Up(1.2) +
         Rect(kIndigo, 0.35, 0.55).At(0, 0.6, 0.82).Around(4);
}

Mesh StackingRings() {
  Mesh stack = Ball(kYellow, 0.35, 6).Up(1.75);
  float step = 0;
  for (const Paint paint : {kBlue, kGreen, kRed}) {
    // Taken before the increment below, so radius and height belong to the same ring: 1.2 at 0,
    // 0.92 at 0.5 and 0.64 at 1.
    const float radius = 1.2f - 0.28f * step;
    stack += Lathe(paint, {{radius - 0.15, 0}, {radius, 0.25}, {radius - 0.2, 0.5}, {0, 0.5}}, 7).Up(0.5f * step++);
  }
  return stack;
}

Mesh Present(Paint paper, Paint ribbon) {
  const Mesh loop = Gem(ribbon, 0.3, 0.8, 4).Roll(-60).At(0.32, 1.5, 0);
  // The ribbons are a little larger than the box, so they show on its faces, and their heights
  // differ by 0.01, so their tops do not coincide where they cross. The bow stays outside the
  // lift, as it is already placed at 1.5.
  return (Box(paper, 1.6, 1.3, 1.6) + Box(ribbon, 0.35, 1.35, 1.65) + Box(ribbon, 1.65, 1.34, 0.35)).Up(0.65) +
         loop.Pair();
}

Mesh Books(int seed) {
  Mesh stack;
  for (int i = 0; i < 3; ++i) {
    // The pages stick out at both ends and at the back, but end short of the front, where the
    // cover shows as the spine.
    const Mesh book = Box(Binding(seed + i), 1.9, 0.45, 1.4) + Box(kCream, 1.94, 0.28, 1.34).Front(-0.05);
    // Only width and depth shrink, so each book keeps its thickness of 0.45 and rests on the one
    // below.
    stack += book.Size(1 - 0.1f * i, 1, 1 - 0.1f * i).Yaw(Noise(seed + 9 * i) * 35).Up(0.23f + 0.45f * i);
  }
  return stack;
}

Mesh Spines(float width, int count, int seed) {
  Mesh row;
  const float step = width / count;
  for (int i = 0; i < count; ++i) {
    const float height = 0.85f + 0.15f * Noise(seed * 31 + i);
    // Each spine fills 86% of its share and leaves a dark gap. For a width of 4.7 and 9 books the
    // share is 0.52, and the first centre lies at -2.09.
    row += Rect(Binding(seed * 17 + i), step * 0.86f, height).At((i + 0.5f) * step - width / 2, height / 2, 0);
  }
  return row;
}

Mesh Coral(Paint paint) {
  const Mesh branch = Tube(paint, {{0, 0, 0, 0.3}, {0.6, 0.7, 0, 0.22}, {0.7, 1.4, 0, 0.18}, {0.95, 1.8, 0, 0}}, 4);
  // The blend comes after the join, so that branches and stem change colour at the same heights.
  return (branch.Around(3) + Cone(paint, 0.3, 2.2, 4)).Blend(paint.Lighter(0.5f), 0.6, 2.2);
}

Mesh Planet(Paint paint) {
  // The ball is blended while still centred on 0, hence the negative start, and before the ring
  // joins it, so the ring stays plain gold.
  return (Ball(paint.Darker(0.3f), 0.8, 8).Blend(paint.Lighter(0.3f), -0.5, 0.8) +
          Circle(kGold, 1.25, 0.25, 12).Lay().Unlit())
      .Roll(20)
      .Up(1.4);
}

}  // namespace cd::content

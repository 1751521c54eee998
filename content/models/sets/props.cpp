// The moving things of the draws.
#include <array>

#include <fmt/format.h>

#include "content/models/kit/tracks.h"
#include "content/models/models.h"
#include "content/models/sets/furniture.h"

namespace cd::content {
namespace {

Model Aura() {
  // The second copy, rolled by 60 degrees, makes a six-pointed star of the two triangles.
  const Mesh triangle = Circle(kCyan, 1.05, 0.025, 3);
  // The drawing is a named part because clips find what they move by that name. A full 360 degrees
  // ends where it began, so the loop shows no jump.
  Model aura{.parts = {{"Circle", "",
                        (Circle(kCyan, 1.1, 0.04, 28) + triangle + triangle.Roll(60) + Halo(kViolet, 1.5))
                            .Light(0.8)
                            .Lay()
                            .Up(0.05)}},
             .clips = {Loop("wait", 10, {Twirl("Circle", 360)})}};
  aura.AddEmitter({.shape = "spark",
                   .paint = kCyan,
                   .rate = 14,
                   .duration = 1,
                   .life = 2,
                   .volume = "circle",
                   .extent = {1.1, 0, 1.1},
                   .speed = 0.9,
                   .orbit = 40,
                   .size = 0.25,
                   .loop = true},
                  {});
  return aura;
}

// Takes a rarity from 1 to 5; any other value would index outside the colours. Higher grades are
// larger, denser and faster: rarity 1 throws 7 sparks at speed 1.9, rarity 5 throws 35 stars at
// 3.5.
Model Reveal(int rarity) {
  constexpr std::array<Paint, 5> kColors{kSteel, kGreen, kBlue, kViolet, kGold};
  const Paint paint = kColors[rarity - 1];
  const auto grade = static_cast<float>(rarity);
  Model burst{.lifetime = 2};
  burst.AddEmitter({.paint = paint, .burst = 1, .life = 0.9, .size = 1.4f + 0.3f * grade, .variety = 0}, {});
  // Rings follow one another for half a second, at 2 a second for rarity 1 and 10 for rarity 5.
  burst.AddEmitter({.shape = "ring",
                    .paint = paint,
                    .rate = 2 * grade,
                    .duration = 0.5,
                    .life = 0.6,
                    .size = 2.2,
                    .sizes = {0.2, 0.8, 1}},
                   {});
  burst.AddEmitter({.shape = rarity >= 4 ? "star" : "spark",
                    .paint = paint,
                    .burst = 7 * rarity,
                    .life = 1.5,
                    .spread = 180,
                    .speed = 1.5f + 0.4f * grade,
                    .fall = 0.6,
                    .drag = 2,
                    .size = 0.22,
                    .spin = 200},
                   {0, 0, 0.1});
  return burst;
}

}  // namespace

void MakeProps(const Stage& stage) {
  // A thin blank slab about the origin, without parts, clips or emitters.
  AddModel(stage, kPrefabs, "Set/Card", {.mesh = Box(kGold, 0.67, 0.97, 0.03)});
  AddModel(stage, kPrefabs, "Set/Aura", Aura());
  // These bounds must stay within the range that Reveal accepts.
  for (int rarity = 1; rarity <= 5; ++rarity)
    AddModel(stage, kPrefabs, fmt::format("Set/Rarity{}", rarity), Reveal(rarity));
}

}  // namespace cd::content

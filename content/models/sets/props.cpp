// The moving things of the draws.
#include <array>

#include <fmt/format.h>

#include "content/models/kit/tracks.h"
#include "content/models/models.h"
#include "content/models/sets/furniture.h"

namespace cd::content {
namespace {

Model Card() {
  const Mesh crest = Circle(kGold, 0.22, 0.015, 20) + Polygon(kGold, Crescent(0.16)) +
                     Polygon(kCream, Star(4, 0.06, 0.02)).At(0.06, 0, 0) +
                     Polygon(kGold, Star(4, 0.07, 0.02)).Row(2, {0, 0.68, 0}) +
                     Oval(kGold, 0.025, 0.04, 4).Row(2, {0.5, 0, 0}).Row(2, {0, 0.78, 0});
  return {.mesh = Box(kGold, 0.7, 1, 0.03) +
                  (Rect(kIndigo, 0.64, 0.94).Blend(kPlum, 0.5, -0.5).Front(0.02) + crest.Front(0.025)).Unlit()};
}

Model Aura() {
  const Mesh triangle = Circle(kCyan, 1.05, 0.025, 3);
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

Model Reveal(int rarity) {
  constexpr std::array<Paint, 5> kColors{kSteel, kGreen, kBlue, kViolet, kGold};
  const Paint paint = kColors[rarity - 1];
  const auto grade = static_cast<float>(rarity);
  Model burst{.lifetime = 2};
  burst.AddEmitter({.paint = paint, .burst = 1, .life = 0.9, .size = 1.4f + 0.3f * grade, .variety = 0}, {});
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
  AddModel(stage, kPrefabs, "Set/Card", Card());
  AddModel(stage, kPrefabs, "Set/Aura", Aura());
  for (int rarity = 1; rarity <= 5; ++rarity)
    AddModel(stage, kPrefabs, fmt::format("Set/Rarity{}", rarity), Reveal(rarity));
}

}  // namespace cd::content

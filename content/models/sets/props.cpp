// The moving things of the login bonus, the stories and the draws.
#include <array>

#include <fmt/format.h>

#include "content/models/figures/people.h"
#include "content/models/kit/tracks.h"
#include "content/models/models.h"
#include "content/models/sets/furniture.h"

namespace cd::content {
namespace {

struct Prize {
  float angle;
  std::string_view gems;
  Paint paint;
};

constexpr std::array<Prize, 6> kPrizes{{{0, "2", 0x3d6fd0},
                                        {55, "15", 0xd8405a},
                                        {110, "5", 0x2f9f6a},
                                        {180, "10", 0x8a4ad0},
                                        {250, "3", 0x2f98b0},
                                        {305, "30", 0xe8901a}}};

Outline Joined(Outline first, const Outline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The pen's path for one of the wheel's digits, two units tall.
Outline Digit(char digit) {
  switch (digit) {
    case '1': return {{-0.35, 0.65}, {0.1, 1}, {0.1, -1.1}};
    case '2': return Joined(Arc(0.5, 170, -40, 7, {0, 0.5}), {{-0.45, -0.95}, {0.6, -0.95}});
    case '3': return Joined(Arc(0.47, 160, -90, 7, {0, 0.53}), Arc(0.53, 75, -160, 7, {0, -0.5}));
    case '5': return Joined({{0.5, 0.97}, {-0.35, 0.97}}, Arc(0.6, 130, -150, 8, {-0.03, -0.4}));
    default: return Joined(Arc(0.5, 0, 180, 6, {0, 0.5}), Joined(Arc(0.5, 180, 360, 6, {0, -0.5}), {{0.5, 0.5}}));
  }
}

/// Reads correctly from +z.
Mesh Number(std::string_view digits) {
  Mesh number;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    number += Stroke(kWhite, Digit(digits[i]), 0.34).At(1.4f * (i - (digits.size() - 1) / 2.0f), 0, 0);
  }
  return number.Flip();
}

Model Wheel() {
  Mesh wheel = Rod(kGold, 1, 0.08, 32).Pitch(90).Front(-0.09) + Dome(kGold, 0.17, 0.12).Pitch(90);
  for (std::size_t i = 0; i < kPrizes.size(); ++i) {
    const Prize& prize = kPrizes[i];
    const auto half_way_to = [&](std::size_t other) {
      return std::remainder(kPrizes[other % kPrizes.size()].angle - prize.angle, 360.0f) / 2;
    };
    const float after = half_way_to(i + 1);
    const Outline wedge = Joined({{0, 0}}, Arc(0.94, 90 - half_way_to(i + kPrizes.size() - 1), 90 - after, 6));
    const Mesh label = Number(prize.gems).Size(0.13).Up(0.68) + Oval(kCyan.Lighter(0.4f), 0.06, 0.09, 4).Up(0.37);
    wheel += ((Polygon(prize.paint, wedge) + label.Front(0.01)).Unlit() +
              Box(kGold, 0.025, 0.94, 0.04).Up(0.47).Roll(-after))
                 .Roll(-prize.angle);
  }
  return {.mesh = wheel};
}

Model Pointer() {
  const Mesh needle =
      Plate(kRed, {{-0.12, -1.2}, {0.12, -1.2}, {0, -0.85}}, 0.06).Lay().Up(0.12) + Ball(kGold, 0.08).At(0, 0.14, -1.2);
  return {.mesh = Hoop(kGold, 1.05, 0.06, 32) + Ball(kCream, 0.04).Unlit().At(0, 0.06, 1.05).Around(16) + needle};
}

Model Curtain() {
  constexpr float kOpen = 3.2f;
  const Mesh half = Drape(0xb02840, 3, 8);
  const auto slide = [](const char* part, float side, const Amounts& shut) {
    return Along(part, Channel::Move, {-side * kOpen, 0, 0}, shut);
  };
  return {.parts = {{"Right", "", half.At(1.5f + kOpen, 0, 0)}, {"Left", "", half.At(-1.5f - kOpen, 0, 0)}},
          .clips = {Loop("wait", 1, {slide("Right", 1, {0}), slide("Left", -1, {0})}),
                    {"curtain", 1.5f, {slide("Right", 1, {0, 1, 1, 0}), slide("Left", -1, {0, 1, 1, 0})}}}};
}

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
  AddModel(stage, kPrefabs, "Set/Scales", {.mesh = Scales().Size(1.8, 3, 1.8), .rim = 0.25f});
  AddModel(stage, kPrefabs, "Set/Wheel", Wheel());
  AddModel(stage, kPrefabs, "Set/Pointer", Pointer());
  AddModel(stage, kPrefabs, "Set/Curtain", Curtain());
  AddModel(stage, kPrefabs, "Set/Card", Card());
  AddModel(stage, kPrefabs, "Set/Aura", Aura());
  for (int rarity = 1; rarity <= 5; ++rarity)
    AddModel(stage, kPrefabs, fmt::format("Set/Rarity{}", rarity), Reveal(rarity));
}

}  // namespace cd::content

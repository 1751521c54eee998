// The people of the mansion. The bosses are made from them too, so each takes the look of its face.
#pragma once

#include "content/models/figures/faces.h"
#include "content/models/figures/figure.h"

namespace cd::content {

inline constexpr float kHeadRadius = 0.52f;
inline constexpr glm::vec3 kHeadCentre{0, 1.36, 0};
/// The middle of the +x hand.
inline constexpr glm::vec3 kHand{0.42, 0.52, 0.04};

/// A bare head, two sleeves and two legs.
Figure Person(const Look& look, Paint skin, Paint sleeves, Paint legs, Paint shoes);
/// A coat or a dress that reaches down to `hem` and is `flare` wide there.
Mesh Garment(Paint paint, float hem, float flare);
/// Puts something that points up from the origin into the +x hand.
Mesh Held(const Mesh& thing);

Mesh Sword(float length);
Mesh Crown(Paint paint, float radius);
Mesh Bow(Paint paint, float size);

Figure Guest(const Look& look = {.iris = kBlue, .brow = 0x5a3a26, .slant = 4});
Figure Butler(const Look& look = {.iris = 0xe8a020, .brow = kWhite, .eyes = 0.62, .slant = 14, .blush = false});
Figure Cat(const Look& look = {.iris = 0x3fbf5a, .brow = 0xb85a18, .fang = true});
Figure Nurse(const Look& look = {.iris = 0xe0204a, .brow = 0xc2558c, .eyes = 0.85, .slant = 8, .fang = true});
Figure Cook(const Look& look = {.iris = kYellow, .brow = kOrange, .eyes = 0.85, .blush = false, .burning = true});
Figure Doll(const Look& look = {.iris = kViolet, .brow = 0xb98d3a, .slant = -10});
Figure Monk(const Look& look = {.iris = 0x4a3528, .eyes = 0.45, .slant = -8});
Figure Witch(const Look& look = {.iris = 0xf0b020, .brow = 0x8a6cc0, .eyes = 0.85, .slant = -4});
Figure Doctor(const Look& look = {.iris = kCyan, .eyes = 0.8, .slant = 12, .blush = false, .burning = true});

}  // namespace cd::content

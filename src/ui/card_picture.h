// Where a concept's card picture puts what the game writes or letters over it: the name banner, the socket of the
// uses, and the metal of its frame by rarity. The content's checks read the built pictures against these numbers.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace cd::card_picture {

/// The whole picture, in its own pixels; every place below is in these.
inline constexpr Vec2 kSize{300, 420};

inline constexpr Vec2 kBannerCenter{150, 316};
/// From tip to tip and from edge to edge, without its outline.
inline constexpr Vec2 kBannerSize{282, 44};
/// The dark line along the banner's edge, half of it outside, with a glow beyond.
inline constexpr float kBannerOutline = 5;
/// The height the name is painted at on the banner.
inline constexpr float kNameSize = 28;

inline constexpr Vec2 kSocketCenter{252, 372};
inline constexpr float kSocketRadius = 29;
/// The socket with the whole of the ring drawn around it.
inline constexpr float kSocketRingRadius = 32;
/// The square over the socket where the uses or the mark of having none stand.
inline constexpr float kSocketArea = 60;
/// The letters of the mark of having none, as its picture paints them over the socket.
inline constexpr float kMarkSize = 18.6f;

/// Where the row of five stars at the foot ends on the right, with its outline.
inline constexpr float kStarsEnd = 185;

/// What stays clear inside the picture's edge.
inline constexpr float kRim = 6;

/// The frame's metal by rarity, from 1 to 5: iron, bronze, silver, gold and opal; its lightest and its darkest.
struct Metal {
  Color light;
  Color dark;
};
inline constexpr std::array<Metal, 5> kMetals{{{Color::Hex(0xb8bcc8), Color::Hex(0x4c5060)},
                                               {Color::Hex(0xffd8b0), Color::Hex(0x7c4424)},
                                               {Color::Hex(0xffffff), Color::Hex(0x7c8cb4)},
                                               {Color::Hex(0xfff6c8), Color::Hex(0xa8701e)},
                                               {Color::Hex(0xfff4c0), Color::Hex(0xb89cff)}}};

}  // namespace cd::card_picture

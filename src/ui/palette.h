// The game's colours and sizes: a mansion at night, indigo and plum with gold frames.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace cd::theme {

// Grounds.
inline constexpr Color kNight = Color::Hex(0x0d0a22);
inline constexpr Color kIndigo = Color::Hex(0x231c54);
inline constexpr Color kPlum = Color::Hex(0x472457);

// Frames and headings.
inline constexpr Color kGold = Color::Hex(0xe9c46f);
inline constexpr Color kPaleGold = Color::Hex(0xfff0c2);
inline constexpr Color kDarkGold = Color::Hex(0x96692a);

// Text.
inline constexpr Color kText = Color::Hex(0xf7f2e8);
inline constexpr Color kMutedText = Color::Hex(0xb9b0da);
inline constexpr Color kWarningText = Color::Hex(0xff8585);
inline constexpr Color kGoodText = Color::Hex(0x8cecab);

// Accents.
inline constexpr Color kRed = Color::Hex(0xe5484f);
inline constexpr Color kGreen = Color::Hex(0x3fc476);
inline constexpr Color kBlue = Color::Hex(0x4596f0);
inline constexpr Color kViolet = Color::Hex(0xa56cf0);
inline constexpr Color kAmber = Color::Hex(0xf5a432);
inline constexpr Color kCyan = Color::Hex(0x62dcec);
/// Attack, heal, support, passive.
inline constexpr std::array kKindColors{kRed, kGreen, kBlue, kViolet};

// Font sizes.
inline constexpr float kSmall = 16;
inline constexpr float kBody = 20;
inline constexpr float kLarge = 24;
inline constexpr float kHeading = 28;
inline constexpr float kHuge = 44;

// Lengths.
inline constexpr float kMargin = 16;
inline constexpr float kGap = 10;
inline constexpr float kButtonHeight = 56;
inline constexpr float kTitleBarHeight = 60;
/// What a modal's title takes of its panel.
inline constexpr float kModalTitleHeight = 72;

// Canvas depths. Cameras, at depth 0 unless set, draw between the first two.
inline constexpr float kBackdropDepth = -100;
inline constexpr float kScreenDepth = 100;
inline constexpr float kDialogDepth = 200;
inline constexpr float kOverlayDepth = 300;

}  // namespace cd::theme

// The animation states of the shared rig, and shorthands for writing tracks.
#pragma once

#include <vector>

#include "content/models/figures/figure.h"

namespace cd::content {

inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kRightArm = "RightArm";
inline constexpr const char* kLeftArm = "LeftArm";
inline constexpr const char* kRightLeg = "RightLeg";
inline constexpr const char* kLeftLeg = "LeftLeg";
inline constexpr const char* kRightWing = "RightWing";
inline constexpr const char* kLeftWing = "LeftWing";
inline constexpr const char* kTail = "Tail";
inline constexpr const char* kOrbit = "Orbit";

/// Waiting, walking, fighting and dying.
std::vector<Clip> ActorClips(Gait gait);
/// What only monsters do: the wind-up and the bite of a draining attack.
std::vector<Clip> DrainClips();
/// The gestures of the stories and the home stage.
std::vector<Clip> GestureClips();
/// The doll turns her other face to the front.
Clip ChangedClip();
/// The keeper of the scales presents the login bonus.
Clip WeighingClip();
/// The witch deals one card or ten, and brews a trade.
std::vector<Clip> FortuneClips();

}  // namespace cd::content

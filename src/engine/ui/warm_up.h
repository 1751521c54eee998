// A scene for the splash screen that makes the renderer compile its programs before the game needs them. A software
// renderer builds the code of a program anew for every state that it is first drawn in (the target, the blending, the
// depth test, the kind of texture), which stalls that frame by tens of milliseconds each time.
#pragma once

#include "engine/core/node.h"

namespace cd {

/// The layers that the warm-up draws on, which the game leaves to it: one for each way that a view is drawn.
enum WarmUpLayer : int {
  kWarmUpBackdropLayer = 29,  ///< Smoothed over a backdrop of its own.
  kWarmUpOverLayer = 30,      ///< Smoothed over what lies behind it.
  kWarmUpStraightLayer = 31,  ///< Drawn straight into the window.
};

/// Adds one draw of each kind that the engine makes, each a few pixels large and covered in black, so that a frame of
/// it compiles them all.
void AddWarmUp(Node& parent);

}  // namespace cd

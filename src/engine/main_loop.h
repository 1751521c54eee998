// Runs an engine in a window: takes in the window's events, steps, draws, and sleeps between frames.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/render/window.h"

namespace cd {

/// Calls `step` once a frame until the window is closed or destroyed or the process is told to end, which all count as
/// quitting.
/// While the window is minimised the engine is paused.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& step);

}  // namespace cd

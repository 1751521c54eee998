// What the game does when its window or its display goes away under it, as when another program destroys the window
// or the display shuts down: it ends as a close ends it, so that the quest is saved, and never with the windowing
// system's error.
#pragma once

#include "engine/core/engine.h"

namespace cd {

/// Takes the windowing system's errors from here on. Called before the window's system starts, which keeps the
/// handlers that it finds and puts them back when it ends, with the window's errors still to come.
void TakeDisplayErrors();

/// The engine that a lost display ends, from now until `StopWatchingDisplay`.
void WatchDisplay(Engine& engine);
void StopWatchingDisplay();

/// Whether the window has been destroyed by another program; the loop then ends as if it had been closed.
bool WindowDestroyed();

/// With the display gone nothing can be drawn, nor a frame finished: the engine quits as on a close, and the program
/// ends at once.
[[noreturn]] void EndForLostDisplay(Engine& engine);

}  // namespace cd

#include "engine/display_watch.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <tuple>

// Last, since it defines names such as None and Window at the top level.
#include <X11/Xlib.h>

namespace cd {
namespace {

// Xlib's handlers take no argument of ours.
std::atomic<Engine*> watched = nullptr;
std::atomic<bool> window_destroyed = false;
XErrorHandler earlier_handler = nullptr;

/// A window destroyed by another program fails each request that names it, and Xlib's own handler would end the
/// program at the first.
int TakeError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    window_destroyed = true;
    return 0;
  }
  return earlier_handler ? earlier_handler(display, error) : 0;
}

/// Xlib ends the program when this returns, so it does not return.
int TakeLostDisplay(Display*) {
  if (Engine* engine = watched.exchange(nullptr)) EndForLostDisplay(*engine);
  std::fputs("The display has gone.\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void TakeDisplayErrors() {
  static const bool taken = [] {
    earlier_handler = XSetErrorHandler(TakeError);
    XSetIOErrorHandler(TakeLostDisplay);
    return true;
  }();
  std::ignore = taken;
}

void WatchDisplay(Engine& engine) {
  window_destroyed = false;
  watched = &engine;
}

void StopWatchingDisplay() { watched = nullptr; }

bool WindowDestroyed() { return window_destroyed; }

void EndForLostDisplay(Engine& engine) {
  watched = nullptr;
  engine.Quit();
  std::fputs("The display has gone; the game was saved.\n", stderr);
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace cd

/*
 * Drives an engine from SDL events until something asks it to end. Each turn empties the event
 * queue first, so that the tests for ending and the step see the newest input, then steps, draws,
 * presents and sleeps. The pump turns mouse and key events into engine input, with points in
 * design coordinates, and keeps the two flags that the loop reads.
 */
#include "engine/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/display_watch.h"
#include "engine/render/renderer.h"

namespace cd {
namespace {

class EventPump {
 public:
  EventPump(Engine& engine, const Window& window) : engine_(engine), window_(window) {}

  void Drain() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
  }

  bool quitting() const { return quitting_; }
  bool minimised() const { return minimised_; }

 private:
  void Take(const SDL_Event& event) {
    Input& input = engine_.input();
    switch (event.type) {
      // SDL reports SIGINT and SIGTERM this way too.
      case SDL_QUIT: quitting_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(Point(event.button));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release(Point(event.button));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) input.Move(Point(event.motion));
        break;
      case SDL_KEYDOWN:
        // SDL's codes for the letter keys are their lower-case ASCII values, so the cast gives 'a'
        // to 'z'. The repeats of a held key are dropped.
        if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key >= SDLK_a && key <= SDLK_z) {
          input.PressKey(static_cast<char>(key));
        }
        break;
      case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
      default: break;
    }
  }

  void TakeWindowEvent(Uint8 change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) {
      minimised_ = true;
      engine_.input().Cancel();
      engine_.Pause();
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
      minimised_ = false;
      engine_.Resume();
    }
    // Reached by every window event, so one that changes neither state tells the mixer again what
    // it was last told.
    engine_.Get<Mixer>().Suspend(minimised_);
  }

  Vec2 Point(const auto& mouse) const { return window_.ToDesign(Vec2(mouse.x, mouse.y)); }

  Engine& engine_;
  const Window& window_;
  bool quitting_ = false;
  bool minimised_ = false;
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& step) {
  using std::chrono::steady_clock;
  EventPump events(engine, window);
  // Clears the mark of a destroyed window, so it has to come before the loop first tests for one.
  WatchDisplay(engine);
  steady_clock::time_point next_frame = steady_clock::now();
  for (events.Drain(); !events.quitting() && !engine.end_asked() && !WindowDestroyed(); events.Drain()) {
    if (!events.minimised()) {
      step();
      engine.Get<Renderer>().Draw(window);
      window.Present();
    }
    // A late frame is not made up for with hurried ones.
    const steady_clock::duration period =
        steady_clock::duration(std::chrono::seconds(1)) / engine.time().target_frame_rate;
    // At 50 frames a second the period is 20 ms. A frame that ends 35 ms after the last deadline
    // moves the next one to now, so the sleep returns at once and the count goes on from there.
    next_frame = std::max(next_frame + period, steady_clock::now());
    std::this_thread::sleep_until(next_frame);
  }
  // The display is still watched here, so losing it during the quit still leads to
  // EndForLostDisplay.
  engine.Quit();
  StopWatchingDisplay();
}

}  // namespace cd

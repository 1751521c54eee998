#include "engine/display_watch.h"

#include <cstdio>

#include <gtest/gtest.h>
// Last, since it defines names such as None and Window at the top level.
#include <X11/Xlib.h>

namespace cd {
namespace {

/// Says on the error output that it has saved, as the game's own savers do when it quits.
struct Saver : Component {
  void OnQuit() override { std::fputs("saved on quitting\n", stderr); }
};

// Another program that destroys the window makes each later request on it fail, and Xlib's own handler would end the
// game at the first, saving nothing.
TEST(DisplayWatch, ADestroyedWindowEndsTheLoopAndNotTheProgram) {
  TakeDisplayErrors();
  const XErrorHandler taken = XSetErrorHandler(nullptr);
  XSetErrorHandler(taken);
  XErrorEvent error{};
  error.error_code = BadWindow;
  EXPECT_FALSE(WindowDestroyed());
  EXPECT_EQ(taken(nullptr, &error), 0);
  EXPECT_TRUE(WindowDestroyed());
}

TEST(DisplayWatchDeathTest, ALostDisplayEndsTheGameAsACloseDoes) {
  const auto lose_display = [] {
    ManualClock clock;
    Random random;
    Engine engine{clock, random};
    engine.scene().AddChild().Add<Saver>();
    TakeDisplayErrors();
    WatchDisplay(engine);
    const XIOErrorHandler taken = XSetIOErrorHandler(nullptr);
    taken(nullptr);
  };
  EXPECT_EXIT(lose_display(), testing::ExitedWithCode(0), "saved on quitting");
}

}  // namespace
}  // namespace cd

// Plays the real game with no window, on a simulated clock, against the real local server. It acts only as a player
// can: touches go through the real hit test, so a covered or unbound control fails the test.
//
//   TEST(HomeJourney, Presents) {       // Played by `./check journey home`.
//     Driver game;
//     game.CreatePlayer([](server::Player& player) { player.soul = 500; });
//     game.EnterHome();
//     game.Tap("プレゼント");             // By text or node name; waits until it can be touched.
//     game.Shot("present-box");
//   }
//
// A wait that runs out throws, and names what was on the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/render/window.h"
#include "server/server.h"
#include "tests/support/fake_device.h"
#include "tests/support/flaky_link.h"
#include "tests/support/temp_folder.h"

namespace cd::test {

/// Where a touch reaches the shown control with that name or text; `index` counts the uncovered matches in drawing
/// order. It scrolls the control into view.
std::optional<Vec2> LocateControl(Engine& engine, std::string_view name_or_text, int index = 0);
/// The texts of the shown widgets, the topmost first.
std::vector<std::string> ShownTextsOf(Engine& engine);
/// The hidden window that every game of a test program draws on.
Window& SharedWindow();

/// What the devices of one test share: the time, the rules and the server.
struct World {
  explicit World(std::uint64_t seed, rules::Rules shared_rules = {});

  TempFolder folder;
  ManualClock clock{MakeDateTime(2026, 6, 1, 12)};
  /// Each game on this world plays by them too.
  const rules::Rules rules;
  server::Server server;
};

class Driver {
 public:
  static constexpr float kPatience = 30.0f;
  /// Longer than any tutorial hand takes to sway out and back.
  static constexpr float kLongestSway = 1.2f;

  /// A device with nothing installed yet. Give it another's `world()` for a second device.
  explicit Driver(std::uint64_t seed = 1, std::shared_ptr<World> world = nullptr);

  const std::shared_ptr<World>& world() const { return world_; }
  server::Server& server() const { return world_->server; }
  ManualClock& clock() const { return world_->clock; }
  Services& services() const { return app_->services(); }
  Engine& engine() const { return app_->engine(); }
  Data& data() const { return services().data; }

  // The app's life.

  /// Starts the app, ending a running one as `Quit` does, and waits for the title scene.
  void Launch();
  void Quit();
  /// Ends the app without a word to it.
  void Kill() { app_.reset(); }

  // Shortcuts past what a test is not about.

  /// Gives the device an account that has finished the tutorial, has had today's bonus and is changed by `grant`.
  void CreatePlayer(const std::function<void(server::Player&)>& grant = {});
  /// The device's account as the server has it.
  server::Player Account() const;
  void ChangeAccount(const std::function<void(server::Player&)>& change) const;
  /// Launches, taps the title and waits for the home scene.
  void EnterHome();

  // Time. Replies arrive in the frame after their requests.

  void Step(int frames = 1);
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit = kPatience);
  void WaitForScene(std::string_view name, float limit = kPatience);

  // Looking.

  /// Whether a shown widget has that name, or a text that contains `part`.
  bool Sees(std::string_view part) const;
  void WaitFor(std::string_view part, float limit = kPatience);
  bool CanTap(std::string_view name_or_text, int index = 0) const { return Locate(name_or_text, index).has_value(); }
  std::vector<std::string> ShownTexts() const;
  /// How tall the letters of a shown text that reads exactly `text` stand on the screen, at the smallest of its
  /// copies, to a hundredth of a point; 0 when none is shown.
  float LetterSize(std::string_view text) const;
  /// The texts that a shown widget called `name` hides a letter of: those drawn before it, outside it.
  std::vector<std::string> WordsUnder(std::string_view name) const;
  /// The same at every frame of the next `seconds`, for a widget that moves: each text once, in the order first hidden.
  std::vector<std::string> WordsUnderWhileMoving(std::string_view name, float seconds = kLongestSway);
  /// Draws the frame. With CD_SHOTS set, saves it there as <journey>/<test>-<number>-<name>.png.
  void Shot(std::string_view name);
  /// Draws the frame and reads it back, as many pixels as the design has.
  Screenshot Capture();
  /// How many pixels of the frame change when `node` is left out of it: how much of it is seen.
  int PixelsOf(Node& node);
  /// Which pixels of the frame change when `node` is left out of it, row by row as `Capture` reads them.
  std::vector<bool> PixelsSeen(Node& node);

  // Touching. Points are design pixels, y up. `index` counts the uncovered matches in drawing order.

  void Tap(std::string_view name_or_text, int index = 0);
  /// Taps through the lines of a story or a spoken dialog, until no message box takes taps.
  void TapThrough();
  void LongPress(std::string_view name_or_text, int index = 0);
  /// Waits until the control can be touched, and says where.
  Vec2 PointOf(std::string_view name_or_text, int index = 0);
  void TapAt(Vec2 point, float hold_seconds = 0.0f);
  /// Taps there again and again, five times a second, as a player does who sees nothing happen, without waiting for
  /// anything, until `heard`. Says how many taps it took.
  int TapFastUntil(Vec2 point, const std::function<bool()>& heard, std::string_view what);
  void Drag(Vec2 from, Vec2 to, int frames = 6);

 private:
  std::optional<Vec2> Locate(std::string_view name_or_text, int index) const;
  int PlayerId() const;
  /// Lets pass, as a player does, the moment after something took a touch, in which a touch would be spent; fails
  /// when touches stay spent for longer than such moments last.
  void AwaitTouch();

  std::shared_ptr<World> world_;
  TempFolder folder_;

 public:
  // Set these before `Launch`.
  FakeDevice device;
  FlakyLink link;
  Settings settings;
  std::unique_ptr<Random> random;
  /// The seconds that each frame lasts; an even 1 / `target_frame_rate` when empty, as on an idle machine.
  std::function<double()> frame_seconds;
  /// Whether a frame waits for the game's workers, so that what they read or decode is ready by the same simulated
  /// time on any machine. A test that holds the workers on purpose turns it off.
  bool waits_for_workers = true;

 private:
  std::unique_ptr<App> app_;
  int shots_ = 0;
};

}  // namespace cd::test

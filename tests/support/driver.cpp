/*
 * Runs the whole app against a local server under a simulated clock and plays it through touches.
 * All waiting comes down to Step, which lets background work finish in real time, moves the clock
 * on by one frame and runs the app once. Controls are found by name or text, waited for until they
 * rest, and then pressed and released at a point. Waits that fail take a picture and throw with
 * the name of what was missing. The helpers for pictures and covered words look at the current
 * frame, without advancing the clock.
 */
#include "tests/support/driver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "data/requests.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/finder.h"
#include "engine/ui/fonts.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace cd::test {
namespace {

constexpr float kLongPressSeconds = 1.2f;
// The farthest a control may move between two looks and still count as resting.
constexpr float kRestingDrift = 2.0f;
/// The longest a player may find touches spent: a moment after what took one, a few times over when several things
/// take touches in a row. Anything longer shuts the player out, and fails the journey.
constexpr float kLongestSpentSpell = 4 * PointerEvents::kSettleSeconds;

// The fields are read in the machine's own time zone. Months count from 0 and years from 1900 in
// this structure, and -1 leaves it to the library to find out about summer time.
std::chrono::system_clock::time_point ToSystemTime(DateTime local) {
  const DateParts parts = SplitDateTime(local);
  std::tm fields{.tm_sec = parts.second,
                 .tm_min = parts.minute,
                 .tm_hour = parts.hour,
                 .tm_mday = parts.day,
                 .tm_mon = parts.month - 1,
                 .tm_year = parts.year - 1900,
                 .tm_isdst = -1};
  return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

/// "NewPlayer" as "new-player".
std::string Dashed(std::string_view name) {
  // A capital at the very start gets no dash before it, and a slash becomes a dash so that the
  // name does not turn into a path.
  std::string dashed;
  for (const char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !dashed.empty()) dashed += '-';
    dashed += c == '/' ? '-' : c;
  }
  return ToLower(dashed);
}

/// Leaves out, for as long as it lives, the fading rings that taps have left on the interface. They last a third of a
/// second, which the simulated clock seldom lets pass between a tap and the picture of what it did, so a picture
/// would show the ring of a tap that a player would see long gone from the screen at rest.
class RingsLeftOut {
 public:
  explicit RingsLeftOut(Engine& engine) {
    if (Node* taps = engine.persistent().FindDescendant("Taps")) {
      for (Node& ring : taps->children()) {
        // Only rings that are showing are noted, so that the destructor does not switch on any
        // that were off before.
        if (ring.active()) rings_.push_back(&ring);
      }
    }
    for (Node* ring : rings_) ring->SetActive(false);
  }
  ~RingsLeftOut() {
    for (Node* ring : rings_) ring->SetActive(true);
  }
  // A copy would switch the rings on again at its own end, while the first one still needs them
  // hidden.
  RingsLeftOut(const RingsLeftOut&) = delete;
  RingsLeftOut& operator=(const RingsLeftOut&) = delete;

 private:
  std::vector<Node*> rings_;
};

}  // namespace

// Making a context is slow, and textures that outlive a test belong to it, so a test program has just one.
Window& SharedWindow() {
  // Made on the first call. A failure is kept as well, so each later call throws the same error
  // rather than trying again.
  static const Window::Result window = Window::Offscreen();
  if (!window) throw std::runtime_error(window.error());
  return **window;
}

// The server asks this world's clock for the time, so its dates follow the simulation. The
// callback holds the world's address, so the world has to stay where it is.
World::World(std::uint64_t seed, rules::Rules shared_rules)
    : rules(shared_rules),
      server({.data_dir = folder.path(),
              .clock = [this] { return ToSystemTime(clock.LocalNow()); },
              .seed = seed,
              .rules = rules}) {}

// Drivers given the same world share its server, as two devices would. The seed then only feeds
// this driver's own random numbers. The world must be in place first, because the link and the
// settings ask its server for the port.
Driver::Driver(std::uint64_t seed, std::shared_ptr<World> world)
    : world_(world ? std::move(world) : std::make_shared<World>(seed)),
      link(server().port(), clock()),
      settings(Settings::ForLocalServer(folder_.path(), server().port())),
      random(std::make_unique<Random>(seed)) {
  // The app talks to the server through the link, which can hold requests back.
  settings.game_server = link.url();
}

// Any running app is shut down first, so calling this again acts as a restart with the same save
// folder.
void Driver::Launch() {
  Quit();
  app_ = std::make_unique<App>(settings, device, clock(), *random);
  data().rules = world_->rules;
  WaitForScene(kTitleScene);
}

void Driver::Quit() {
  if (app_) engine().Quit();
  app_.reset();
}

// Registers the player on the server and then writes the matching identity into the save file, so
// that the next launch finds an existing player. The app is left closed.
void Driver::CreatePlayer(const std::function<void(server::Player&)>& grant) {
  const std::string secret = DrawDeviceSecret();
  const int id = server().RegisterPlayer(secret);
  server().store().Update(id, [&](server::Player& player) {
    player.bonus_date = FormatDateTime(clock().LocalNow(), "yyyy-MM-dd");
    // Runs after the date is set, so a test can overrule it.
    if (grant) grant(player);
  });
  // The app must be gone before the file is written, or its own store would be open beside this
  // one.
  Quit();
  SaveStore save(settings.data_dir / Platform::kSaveFile);
  save.Save(save_viewer_id, std::to_string(id));
  save.Save(save_device_secret, secret);
  save.Save(save_first_flg, TutorialStep::AllHintsShown);
  save.Save(save_policy_flg, 1);
}

// A running app is asked through its own store; otherwise the file is opened. Throws if no id has
// been saved or if it is not a number.
int Driver::PlayerId() const {
  const auto read = [](const SaveStore& save) {
    return ParseInt(save.Load<std::string>(save_viewer_id).value()).value();
  };
  return app_ ? read(services().platform.save) : read(SaveStore(settings.data_dir / Platform::kSaveFile));
}

server::Player Driver::Account() const { return server().store().Find(PlayerId()).value(); }

void Driver::ChangeAccount(const std::function<void(server::Player&)>& change) const {
  server().store().Update(PlayerId(), change);
}

void Driver::EnterHome() {
  Launch();
  Wait(1.0f);
  TapAt({kDesignWidth / 2, kDesignHeight / 2});
  WaitForScene(kMainScene);
}

// Requests that the link is holding are left out of the waiting, since their answers cannot come
// until the test releases them, and the loop would never end.
void Driver::Step(int frames) {
  HttpClient& http = services().platform.http;
  for (int frame = 0; frame < frames; ++frame) {
    // However slow the machine is, no simulated time passes while the server works.
    while (http.busy() && http.in_flight() > link.held()) http.Settle(std::chrono::milliseconds(1));
    // Nor while a worker reads or decodes what a routine waits for.
    while (services().platform.bundles.checking() || (waits_for_workers && services().platform.workers.busy())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A test may set the length of its frames; otherwise one frame lasts as long as the target
    // rate says, such as 1/60 s at 60.
    clock().Advance(frame_seconds ? frame_seconds() : 1.0 / engine().time().target_frame_rate);
    app_->Step();
  }
}

void Driver::Wait(float seconds) {
  // The tolerance absorbs rounding in the sum of frame lengths. Without it, sixty frames of 1/60 s
  // could fall just short of a second and cost one more.
  for (const double until = clock().Elapsed() + seconds; clock().Elapsed() + kTimeTolerance < until;) Step();
}

// The limit is in simulated seconds. The condition is asked before the first step, so one that
// already holds costs no time, and again before giving up at the limit.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
  for (const double until = clock().Elapsed() + limit; !condition(); Step()) {
    if (clock().Elapsed() < until) continue;
    Shot("stuck");
    throw std::runtime_error(fmt::format("Waited in vain for {} in the scene {}, which shows: {}", what,
                                         engine().scene().name, Join(ShownTexts(), " | ")));
  }
}

void Driver::WaitForScene(std::string_view name, float limit) {
  WaitUntil([&] { return engine().scene().name == name; }, name, limit);
  // Gives the new scene one more frame before the test touches it.
  Step();
}

// A node's name has to match in full, while a part of its text is enough.
bool Driver::Sees(std::string_view part) const {
  return std::ranges::any_of(ShownWidgets(engine()), [part](const Widget* widget) {
    return widget->node().name == part || ReadText(*widget).contains(part);
  });
}

void Driver::WaitFor(std::string_view part, float limit) {
  WaitUntil([&] { return Sees(part); }, part, limit);
}

std::vector<std::string> ShownTextsOf(Engine& engine) {
  std::vector<std::string> texts;
  for (const Widget* widget : ShownWidgets(engine)) {
    if (std::string text = ReadText(*widget); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> Driver::ShownTexts() const { return ShownTextsOf(engine()); }

// Returns the smallest size among all widgets that show exactly this text, or 0 if there are none.
float Driver::LetterSize(std::string_view text) const {
  std::optional<float> least;
  for (const Widget* widget : ShownWidgets(engine())) {
    if (ReadText(*widget) == text) least = std::min(least.value_or(INFINITY), ScreenLetterSize(*widget));
  }
  // To a hundredth, so that a size drawn through a scaled parent does not miss by a rounding.
  return std::round(least.value_or(0) * 100) / 100;
}

// Lists texts that lie behind a widget of the given name. It relies on the shown widgets coming
// front to back, so that whatever follows the cover is beneath it.
std::vector<std::string> Driver::WordsUnder(std::string_view name) const {
  // A picture's edges are mostly clear, and a letter is at least half as wide as its size.
  constexpr float kClearEdge = 0.12f;
  constexpr float kNarrowestLetter = 0.5f;
  std::vector<std::string> words;
  const std::vector<Widget*> shown = ShownWidgets(engine());
  for (auto cover = shown.begin(); cover != shown.end(); ++cover) {
    if ((*cover)->node().name != name) continue;
    const Bounds box = (*cover)->ScreenBounds();
    // Shrinks the cover by a share of its shorter side: a box of 200 by 100 is drawn in by 12, so
    // that words under its clear rim are not reported.
    const Bounds hidden = box.Grown(-kClearEdge * std::min(box.size().x, box.size().y));
    for (const Widget* below : std::span(cover + 1, shown.end())) {
      const Text* text = below->node().Get<Text>();
      if (!text || !text->enabled() || text->color.a <= 0 || ReadText(*below).empty()) continue;
      const Bounds place = below->ScreenBounds();
      // Lays the text out again in its own box, less the margins, to learn where each letter
      // stands; the box alone may be far larger than the words in it.
      const TextLayout layout =
          LayOutText(engine().Get<Fonts>(), text->text(), text->format, place.size() - Vec2(2 * text->margin, 0));
      const Vec2 top_left(place.min.x + text->margin, place.max.y);
      const auto under = [&](const PlacedLetter& letter) {
        // The layout measures downwards from the top and the screen upwards, hence the minus.
        const Vec2 pen(top_left.x + letter.pen.x, top_left.y - letter.pen.y);
        // Reaches from below the baseline to the top of the letter, but only half a letter size to
        // the right, so that a wide guess does not report a word that is merely near.
        const Bounds ink{pen - Vec2(0, kDescent * layout.size),
                         pen + Vec2(kNarrowestLetter * layout.size, kAscent * layout.size)};
        return !ink.Intersection(hidden).empty();
      };
      if (std::ranges::any_of(layout.letters, under)) words.push_back(ReadText(*below));
    }
  }
  return words;
}

// Repeats the look on each frame and keeps each word once, in the order in which it was first
// covered.
std::vector<std::string> Driver::WordsUnderWhileMoving(std::string_view name, float seconds) {
  std::vector<std::string> words;
  for (const double until = clock().Elapsed() + seconds; clock().Elapsed() < until; Step()) {
    for (std::string& word : WordsUnder(name)) {
      if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
    }
  }
  return words;
}

// Does nothing outside a running test. Without a folder for pictures the frame is still drawn, so
// the drawing code runs either way. With one, the second shot of ShopJourney.BuyCard, named list,
// goes to shop/buy-card-02-list.png.
void Driver::Shot(std::string_view name) {
  const char* folder = std::getenv("CD_SHOTS");
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return;
  const RingsLeftOut rings(engine());
  if (!folder) return engine().Get<Renderer>().Draw(SharedWindow());
  const std::filesystem::path journey =
      std::filesystem::path(folder) / Dashed(Replace(test->test_suite_name(), "Journey", ""));
  std::filesystem::create_directories(journey);
  const std::string file = fmt::format("{}-{:02}-{}.png", Dashed(test->name()), ++shots_, name);
  EXPECT_TRUE(engine().Get<Renderer>().SaveScreenshot(SharedWindow(), journey / file));
}

Screenshot Driver::Capture() {
  const RingsLeftOut rings(engine());
  engine().Get<Renderer>().Draw(SharedWindow());
  return SharedWindow().Capture();
}

int Driver::PixelsOf(Node& node) { return static_cast<int>(std::ranges::count(PixelsSeen(node), true)); }

// Draws the same frame with and without the node and marks the pixels that differ. No step is made
// in between, so nothing else can have moved. A node that is covered, or that was off in the first
// place, gives no marks.
std::vector<bool> Driver::PixelsSeen(Node& node) {
  // Well past the noise of smoothing, and less than any colour against another.
  constexpr int kChange = 60;
  const Screenshot with = Capture();
  const bool was_active = node.active();
  node.SetActive(false);
  const Screenshot without = Capture();
  // Puts back the earlier state rather than switching the node on, as it may have been off.
  node.SetActive(was_active);
  std::vector<bool> seen;
  // Each pixel has four bytes, of which the first three are compared. Differences of 20 in each
  // add up to 60, which is not yet enough.
  for (std::size_t at = 0; at + 3 < with.pixels.size(); at += 4) {
    int change = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
      change += std::abs(with.pixels[at + channel] - without.pixels[at + channel]);
    seen.push_back(change > kChange);
  }
  return seen;
}

// Walks the matches from last to first and counts only those that can be touched, so index 0 is
// the first of these. Matches are scrolled into view on the way, which can move lists even when
// nothing is returned.
std::optional<Vec2> LocateControl(Engine& engine, std::string_view name_or_text, int index) {
  const std::vector<Widget*> found = FindWidgets(engine, name_or_text);
  std::optional<Vec2> last;
  for (const Widget* widget : found | std::views::reverse) {
    ScrollIntoView(*widget);
    const std::optional<Vec2> point = TouchPoint(*widget);
    // A button and its label both match, and are one control.
    if (!point || (last && widget->node().parent()->name == name_or_text)) continue;
    if (index-- == 0) return point;
    // Remembered only for controls that counted, so that a label is skipped only after a control
    // has been found.
    last = point;
  }
  return std::nullopt;
}

std::optional<Vec2> Driver::Locate(std::string_view name_or_text, int index) const {
  return LocateControl(engine(), name_or_text, index);
}

Vec2 Driver::PointOf(std::string_view name_or_text, int index) {
  // A control that is still sliding or popping up would be gone from under the finger.
  std::optional<Vec2> point;
  // Needs the control in two looks in a row, one frame apart, so at least one step passes even for
  // a control that never moves. The point is set whenever this returns true, which makes the
  // access below valid.
  const auto at_rest = [&] {
    const std::optional<Vec2> before = std::exchange(point, Locate(name_or_text, index));
    return before && point && glm::distance(*point, *before) < kRestingDrift;
  };
  WaitUntil(at_rest, fmt::format("a control \"{}\" (number {}) that can be touched", name_or_text, index));
  return *point;
}

void Driver::Tap(std::string_view name_or_text, int index) { TapAt(PointOf(name_or_text, index)); }

// The first tap waits for the control to appear and rest; the later ones go at once to where it
// is, until it is gone. After 200 more taps it stops without an error.
void Driver::TapThrough() {
  constexpr int kMostTaps = 200;
  Tap("TapNext");
  for (int taps = 0; taps < kMostTaps && CanTap("TapNext"); ++taps) TapAt(*Locate("TapNext", 0));
}

void Driver::LongPress(std::string_view name_or_text, int index) {
  TapAt(PointOf(name_or_text, index), kLongPressSeconds);
}

// Touches made while the interface is not taking any would be lost, so gestures wait here first.
// The wait has a short limit of its own and fails the test beyond it.
void Driver::AwaitTouch() {
  WaitUntil([this] { return engine().Get<PointerEvents>().taking(); }, "a touch to be heard", kLongestSpentSpell);
}

// The press gets a frame of its own before the release, so that the app sees both, and two more
// frames let the effect show.
void Driver::TapAt(Vec2 point, float hold_seconds) {
  AwaitTouch();
  engine().input().Press(point);
  Step();
  Wait(hold_seconds);
  engine().input().Release(point);
  Step(2);
}

// Taps without waiting for touches to be taken, as an impatient player would, and returns how many
// taps it took. The gaps alternate between 0.23 and 0.2 s, counted from press to press.
int Driver::TapFastUntil(Vec2 point, const std::function<bool()>& heard, std::string_view what) {
  constexpr float kSecondsApart[] = {0.2f, 0.23f};
  for (int taps = 1; taps <= kPatience / kSecondsApart[0]; ++taps) {
    const double next = clock().Elapsed() + kSecondsApart[taps % 2];
    engine().input().Press(point);
    Step();
    engine().input().Release(point);
    for (Step(); clock().Elapsed() + kTimeTolerance < next; Step()) {
      if (heard()) return taps;
    }
    // The loop above may end right after a step, so the last frame has to be asked about here.
    if (heard()) return taps;
  }
  Shot("unheard");
  throw std::runtime_error(fmt::format("Tapped in vain for {} in the scene {}", what, engine().scene().name));
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  AwaitTouch();
  engine().input().Press(from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // With four frames the finger passes a quarter, half and three quarters of the way and is at
    // the end before it lifts.
    engine().input().Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  engine().input().Release(to);
  Step(2);
}

}  // namespace cd::test

/*
 * Checks the engine's core: the life of nodes and components, scene changes, routines, tweens and
 * touches, and then the text helpers, which need no engine. Engine tests run on a manual clock, so
 * a frame happens when Step is called and lasts exactly a thirtieth of a second. Routines and
 * recorders write words into one shared log, and TakeLog empties it, so an expectation covers what
 * happened since the last look. Many expectations turn on what happens at once and what waits for
 * the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"

namespace cd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// The engine is declared last because it is built from the clock and the random source. Being last
// it is also destroyed first, while the log that its routines and components write to still
// exists.
class CoreTest : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the engine steps, so the frame already sees the new time: a wait of
      // 0.1 s is over in the third frame.
      clock.Advance(1.0 / 30.0);
      engine.Step();
    }
  }

  // Gives each host a node of its own, so that destroying or switching off one leaves the others
  // running.
  Component& NewHost() { return engine.scene().AddChild().Add<Component>(); }

  /// Notes its start, each frame, and the destruction of its locals.
  Routine Endless(std::string name) {
    // The loop never ends by itself, so this note is written when the routine's frame is destroyed
    // from outside.
    const ScopeExit note([this, name] { log.push_back(name + " gone"); });
    while (true) {
      log.push_back(name);
      co_await NextFrame();
    }
  }

  Log TakeLog() { return std::exchange(log, {}); }

  Log log;
  ManualClock clock;
  Random random;
  Engine engine{clock, random};
};

// Writes one word for each callback into the fixture's log, which it holds by reference, so that
// their order can be compared.
struct Recorder : Component {
  explicit Recorder(Log& shared) : log(shared) {}
  void OnCreated() override { log.emplace_back("created"); }
  void OnEnabled() override { log.emplace_back("enabled"); }
  void OnDisabled() override { log.emplace_back("disabled"); }
  void OnStart() override { log.emplace_back("start"); }
  void Update() override { log.emplace_back("update"); }
  void LateUpdate() override { log.emplace_back("late"); }
  void OnDestroyed() override { log.emplace_back("destroyed"); }

  Log& log;
};

// Shows the difference between destroyed and freed. A weak pointer to memory expires when the
// object itself is gone, and rival lets two monsters keep each other alive.
struct Monster : Component {
  int hp = 7;
  Handle<Monster> rival;
  std::shared_ptr<int> memory = std::make_shared<int>();
};

TEST_F(CoreTest, ComponentsFollowTheActivityOfTheirAncestors) {
  Node& parent = engine.scene().AddChild();
  parent.SetActive(false);
  parent.AddChild().Add<Recorder>(log);
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("created"));

  // Each switch is reported, even when undone within the same frame, whereas the start comes once,
  // in the next frame and ahead of the first update.
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("enabled", "disabled", "enabled", "start", "update", "late"));

  // Destruction is put off: the component still gets its update and late update in the coming
  // frame, and then is disabled and destroyed.
  parent.Destroy();
  Step(2);
  EXPECT_THAT(TakeLog(), ElementsAre("update", "late", "disabled", "destroyed"));
}

// Destroying marks the object dead when the frame is stepped, not at the call. The handle then
// tests false but still keeps the object's memory, so hp can be read until the handle is cleared.
TEST_F(CoreTest, ADeadObjectTestsFalseButKeepsItsIdentityAndFields) {
  Node& parent = engine.scene().AddChild();
  Handle<Monster> monster = parent.AddChild().Add<Monster>();
  const std::weak_ptr<int> memory = monster->memory;
  parent.Destroy();
  EXPECT_TRUE(monster);

  Step(2);
  EXPECT_FALSE(monster);
  EXPECT_EQ(monster->hp, 7);
  EXPECT_EQ(monster, Handle<Monster>(monster));
  EXPECT_NE(monster, Handle<Monster>());
  EXPECT_EQ(engine.scene().child_count(), 0);

  monster = nullptr;
  Step();
  EXPECT_TRUE(memory.expired());
}

// The two monsters hold each other, and first holds one of them from outside. A scene change must
// free them all the same, after which using the handle throws instead of reading freed memory.
TEST_F(CoreTest, AHeldSceneChangeFreesEvenObjectsThatHoldEachOther) {
  const Handle<Node> service = engine.persistent().AddChild();
  const Handle<Monster> first = engine.scene().AddChild().Add<Monster>();
  first->rival = engine.scene().AddChild().Add<Monster>();
  first->rival->rival = first;
  const std::weak_ptr<int> memory = first->memory;

  engine.RegisterScene("Next", [](Node&) {});
  const auto load = engine.LoadScene("Next");
  // Holds the load at ready: the old scene stays alive, however many frames pass, until activation
  // is allowed.
  load->allow_activation = false;
  Step(3);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(first);

  load->allow_activation = true;
  Step();
  EXPECT_EQ(engine.scene().name, "Next");
  EXPECT_TRUE(service);
  EXPECT_TRUE(memory.expired());
  EXPECT_THROW(first->hp = 0, std::logic_error);
}

TEST_F(CoreTest, AnEndedSceneIsFreedOverTheNextFramesChildrenFirst) {
  // The rows of a long list: more nodes than a frame frees.
  constexpr int kRows = 3000;
  // For each row, the memory of its own monster and then that of its child's.
  std::vector<std::pair<std::weak_ptr<int>, std::weak_ptr<int>>> rows;
  for (int row = 0; row < kRows; ++row) {
    Node& node = engine.scene().AddChild();
    rows.emplace_back(node.Add<Monster>().memory, node.AddChild().Add<Monster>().memory);
  }
  // Each row counts twice, so the full count is 6000. After the frame that shows the new scene it
  // must lie strictly between 0 and that.
  const auto freed = [&] {
    return std::ranges::count_if(rows, [](const auto& row) { return row.first.expired(); }) +
           std::ranges::count_if(rows, [](const auto& row) { return row.second.expired(); });
  };
  engine.RegisterScene("Next", [](Node&) {});
  engine.LoadScene("Next");
  Step(2);
  ASSERT_EQ(engine.scene().name, "Next");
  EXPECT_GT(freed(), 0);
  EXPECT_LT(freed(), 2 * kRows) << "the whole scene in the frame that shows the next";
  // For each row: if the row has been freed, its child has been as well.
  EXPECT_TRUE(std::ranges::all_of(rows, [](const auto& row) { return !row.first.expired() || row.second.expired(); }))
      << "a row freed before its child";
  Step(3);
  EXPECT_EQ(freed(), 2 * kRows);
}

/// Notes, when a frame is drawn, what the scene's components have been through.
struct DrawnFrames : EngineSystem {
  explicit DrawnFrames(Engine&) {}
  void EndFrame() override { log->emplace_back("drawn"); }
  // Null until the test sets it. EndFrame uses it unchecked, so it must be set after Get and
  // before the next Step.
  Log* log = nullptr;
};

TEST_F(CoreTest, ANewSceneIsStartedBeforeItsFirstFrameIsDrawn) {
  engine.Get<DrawnFrames>().log = &log;
  engine.RegisterScene("Next", [this](Node& scene) { scene.AddChild().Add<Recorder>(log); });
  engine.LoadScene("Next");
  Step();
  // The first frame still belongs to the old scene. The second builds the new one and starts its
  // components before drawing; their updates begin with the third.
  EXPECT_THAT(TakeLog(), ElementsAre("drawn"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("created", "enabled", "start", "drawn"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("update", "late", "drawn"));
}

TEST_F(CoreTest, ReparentingKeepsLocalOrWorldPlacement) {
  Node& turned = engine.scene().AddChild();
  turned.SetLocalPosition({10, 0, 0});
  turned.SetLocalEuler({0, 90, 0});
  Node& node = engine.scene().AddChild();
  node.SetLocalPosition({0, 0, 2});

  node.SetParent(turned, Keep::Local);
  // A yaw of 90 degrees turns the parent's z axis onto x, so 2 along local z becomes 10 + 2 = 12
  // along world x.
  EXPECT_LT(glm::distance(node.position(), Vec3(12, 0, 0)), 1e-4f);
  node.SetParent(engine.scene(), Keep::World);
  EXPECT_LT(glm::distance(node.local_position(), Vec3(12, 0, 0)), 1e-4f);
  // Leaving the turned parent with its world placement kept, the node has to take over the 90
  // degrees itself.
  EXPECT_NEAR(node.local_euler().y, 90.0f, 1e-3f);
}

// Endless is awaited inside another routine, so each ending has to unwind both levels, down to the
// inner note.
TEST_F(CoreTest, EveryWayOfEndingARoutineDestroysItsLocalsAndThoseOfItsCalls) {
  const std::function<void(Component&, RoutineHandle)> endings[] = {
      [](Component&, RoutineHandle routine) { routine.Stop(); },
      [](Component& host, RoutineHandle) { host.StopAllRoutines(); },
      [](Component& host, RoutineHandle) { host.node().SetActive(false); },
      [this](Component& host, RoutineHandle) {
        // Destruction waits for the frame, in which the routine runs once more. That extra word is
        // erased here so that all four endings can share one expectation.
        host.node().Destroy();
        Step();
        std::erase(log, "inner");
      }};
  for (const auto& end : endings) {
    Component& host = NewHost();
    const RoutineHandle routine = host.Start([this]() -> Routine { co_await Endless("inner"); });
    EXPECT_THAT(TakeLog(), ElementsAre("inner"));
    end(host, routine);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("inner gone"));
    EXPECT_FALSE(routine.running());
  }
}

// Stopping from within takes hold at the routine's next wait, so "tail" is written and "never" is
// not. A routine started after the stop is not caught by it, and neither is the earlier After
// call, which fires in the second frame, at 0.067 s.
TEST_F(CoreTest, ARoutineThatStopsItselfRunsToItsNextWaitAndWhatItThenStartsLives) {
  Component& host = NewHost();
  host.After(0.05f, [this] { log.emplace_back("timed"); });
  host.Start([&]() -> Routine {
    co_await NextFrame();
    host.StopAllRoutines();
    host.Start(Endless("later"));
    log.emplace_back("tail");
    co_await NextFrame();
    log.emplace_back("never");
  });
  Step(2);
  EXPECT_THAT(TakeLog(), ElementsAre("later", "tail", "timed", "later"));
}

TEST_F(CoreTest, WaitsTakeTheirTime) {
  Component& host = NewHost();
  // Counts the steps until the routine has ended. Start already runs it up to its first wait, so a
  // body that never has to wait counts 0.
  const auto frames_for = [&](std::function<Routine()> body) {
    const RoutineHandle routine = host.Start(std::move(body));
    int frames = 0;
    for (; routine.running(); ++frames) Step();
    return frames;
  };
  const auto one_frame = []() -> Routine { co_await NextFrame(); };

  EXPECT_EQ(frames_for([]() -> Routine { co_await Seconds(0.1f); }), 3);
  EXPECT_EQ(frames_for([]() -> Routine { co_await Seconds(-1.0f); }), 1);
  EXPECT_EQ(frames_for([]() -> Routine { co_await Until([] { return true; }); }), 0);
  EXPECT_EQ(frames_for([&]() -> Routine { co_await one_frame(); }), 1);
  // Awaiting a routine that was started on its own costs one frame more than awaiting the same
  // call inline.
  EXPECT_EQ(frames_for([&]() -> Routine { co_await host.Start(one_frame()); }), 2);
  engine.time().scale = 5.0f;
  // At five times the speed a frame is worth a sixth of a second, hence 6 frames for one second.
  // RealSeconds ignores the scale and takes all 30.
  EXPECT_EQ(frames_for([]() -> Routine { co_await Seconds(1.0f); }), 6);
  EXPECT_EQ(frames_for([]() -> Routine { co_await RealSeconds(1.0f); }), 30);
}

TEST_F(CoreTest, AnInlineCallGivesBackItsValueOrItsException) {
  // The second call begins in the frame in which the first returns, so its exception comes out of
  // the second Step.
  const auto answer = [](bool fail) -> Task<int> {
    co_await NextFrame();
    if (fail) throw std::runtime_error("no");
    co_return 42;
  };
  NewHost().Start([&]() -> Routine {
    log.push_back(std::to_string(co_await answer(false)));
    co_await answer(true);
  });
  Step();
  EXPECT_THAT(log, ElementsAre("42"));
  EXPECT_THROW(Step(), std::runtime_error);
}

TEST_F(CoreTest, ATweenReadsItsStartLateAndEndsExactly) {
  Component& host = NewHost();
  float value = 100.0f;
  int completions = 0;
  TweenFloat(
      host, [&] { return value; }, 0.7f, 0.1f, [&](float next) { value = next; })
      .OnComplete([&] { ++completions; });
  TweenMove(host, host.node(), Vec3(1, 2, 3), 0.0f).OnComplete([&] { ++completions; });
  // Changed after the tween was made. A start of 100 read too early would leave the value far
  // above 0.7 after the first of its three frames.
  value = 0.1f;
  // Tweens are not routines: this must not stop them.
  host.StopAllRoutines();
  Step();
  EXPECT_LT(value, 0.7f);
  Step(5);
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(host.node().position(), Vec3(1, 2, 3));
  EXPECT_EQ(completions, 2);
}

TEST_F(CoreTest, KilledTweensAndCallsToTheDestroyedNeverArrive) {
  Component& host = NewHost();
  Component& doomed = NewHost();
  const auto note = [this] { log.emplace_back("arrived"); };
  // Four ways not to arrive: the target dies, the owner dies, the tween is killed by its id, and
  // the host of a timed call dies. Death comes at 0.1 s and the calls are due at 0.2 s; ten frames
  // run well past both.
  TweenMove(host, doomed.node(), Vec3(1), 0.2f).OnComplete(note);
  TweenMove(doomed, host.node(), Vec3(1), 0.2f).OnComplete(note);
  TweenScale(host, host.node(), Vec3(2), 0.2f).SetId("pulse").OnComplete(note);
  doomed.After(0.2f, note);
  doomed.node().DestroyAfter(0.1f);
  KillTweens(engine, "pulse");
  Step(10);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CoreTest, AQuickFlickIsSeenPhaseByPhase) {
  Input& input = engine.input();
  // A move before the press makes no touch. The rest arrives within one frame, yet each phase is
  // given a frame of its own, with the two moves joined into one.
  input.Move({1, 1});
  input.Press({10, 10});
  input.Move({20, 10});
  input.Move({30, 10});
  input.Release({30, 10});
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    Step();
    ASSERT_EQ(input.touches().size(), 1U);
    EXPECT_EQ(input.touches()[0].phase, phase);
  }
  Step();
  EXPECT_TRUE(input.touches().empty());
}

TEST(TextTest, ReadsOnlyWholeNumbersAndRealDates) {
  EXPECT_EQ(ParseInt(" -12\n"), -12);
  // The last of these is one more than the largest 32-bit int.
  for (const char* bad : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(FormatDateTime(*ParseDateTime("2024/02/29 3:04"), "yyyyMMddHHmmss"), "20240229030400");
  for (const char* bad : {"", "2023-02-29", "2024-01-01 24:00:00", "0-1-1"}) EXPECT_FALSE(ParseDateTime(bad)) << bad;
  EXPECT_EQ(WithCommas(-123456), "-123,456");
  // The last character takes three bytes in UTF-8 and must go as a whole.
  EXPECT_EQ(DropLastCharacter("1,2、"), "1,2");
}

TEST(TextTest, CountsTheNestingOfJsonOutsideItsTexts) {
  // The first goes three levels deep. Brackets inside texts do not count, and an escaped quote
  // does not end a text while a quote after an escaped backslash does, so the fourth really
  // reaches four levels and the fifth just one.
  const struct {
    const char* json;
    bool within_two;
  } cases[] = {
      {R"([{"a": [1]}])", false},
      {R"([{"a": 1}, [2], {"b": 3}, []])", true},
      {R"({"a": "[[[{{{", "b": ["]]]"]})", true},
      {R"({"a\"[[[": 1, "b": "\\", "c": [[[1]]]})", false},
      {R"(["\\\"[[["])", true},
  };
  for (const auto& [json, within_two] : cases) {
    ASSERT_TRUE(nlohmann::json::accept(json)) << json;
    EXPECT_EQ(JsonNestsWithin(json, 2), within_two) << json;
  }
  // The default limit itself is still allowed; one level more is not.
  EXPECT_TRUE(JsonNestsWithin(std::string(kDeepestJson, '[') + std::string(kDeepestJson, ']')));
  EXPECT_FALSE(JsonNestsWithin(std::string(kDeepestJson + 1, '[') + std::string(kDeepestJson + 1, ']')));
}

}  // namespace
}  // namespace cd

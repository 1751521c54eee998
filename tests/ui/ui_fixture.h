// An engine with one canvas, and a finger to try it with.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/theme.h"

namespace cd {

class UiTest : public testing::Test {
 protected:
  using Log = std::vector<std::string>;

  // A frame is 1/30 s, so Step(15) is half a second. The clock moves first, so the engine's frame
  // sees the new time.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / 30.0);
      engine.Step();
    }
  }

  static Vec2 Middle(Parent widget) { return WidgetOf(widget.node).ScreenBounds().center(); }

  void Press(Vec2 point) {
    engine.input().Press(point);
    Step();
  }

  // Targets are counted from the starting position, so rounding does not pile up and the last
  // frame lands exactly on from + way.
  void MoveBy(Vec2 way, int frames = 1) {
    const Vec2 from = engine.input().pointer_position();
    for (int i = 1; i <= frames; ++i) {
      engine.input().Move(from + way * static_cast<float>(i) / static_cast<float>(frames));
      Step();
    }
  }

  void Release() {
    engine.input().Release(engine.input().pointer_position());
    Step();
  }

  // The finger stays down for held_frames + 1 frames, since Press steps once itself.
  void Tap(Vec2 point, int held_frames = 0) {
    Press(point);
    Step(held_frames);
    Release();
  }

  void Drag(Vec2 from, Vec2 way, int frames = 5) {
    Press(from);
    MoveBy(way, frames);
    Release();
  }

  /// A list of 400 x 400 whose rows, 100 apart, note their numbers.
  ScrollView& AddNumberedList(int rows) {
    ScrollView& list = AddScrollList(canvas, {0, 100, 400, 400});
    for (int i = 0; i < rows; ++i) {
      AddLabel(AddRow(list.content(), 90, Note(std::to_string(i))), {}, fmt::format("row {}", i));
    }
    Step();
    return list;
  }

  Action Note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  Log TakeLog() { return std::exchange(log, {}); }

  Log log;
  // The engine is built from clock and random, and canvas from the engine, so these must stay
  // declared in this order.
  ManualClock clock;
  Random random;
  Engine engine{clock, random};
  Node& canvas = AddCanvas(engine.scene(), "Ui");
};

}  // namespace cd

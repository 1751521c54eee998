// The daily login bonus: the keeper of the scales, and a wheel that stops on the gems which the server has granted.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

struct RouletteView {
  Node& layer;
  /// The room and its picture, which go when the curtain has closed.
  Node& room;
  Node& scenery;
  Node& spin;
  Node& wheel;
  Button& stop;
  Node& prize;
  Text& prize_text;
  std::array<Node*, 2> curtains;
  /// Null when the content lacks him.
  Node* keeper;
};
RouletteView BuildRouletteView(HomeController& home, Action stop, Action finish);

class LoginRoulette {
 public:
  explicit LoginRoulette(HomeController& home) : home_(home) {}

  /// Plays the opening and leaves the wheel spinning.
  Routine Present(int gems);
  /// Once a frame.
  void Turn(float seconds);
  /// Clockwise, from 0 to 360.
  float angle() const { return angle_; }

 private:
  void TapRoulette() { home_.Start(RouletteLoad()); }
  Routine RouletteLoad();
  void RouletteFinish() { home_.Start(RouletteFinishLoad()); }
  Routine RouletteFinishLoad();
  Tween TurnBy(float degrees, float seconds);
  Tween DrawCurtains(float from, float to, float seconds);
  void SetAngle(float degrees);

  HomeController& home_;
  /// Built on the days that have a bonus.
  std::optional<RouletteView> view_;
  int login_gem_ = 0;
  /// Turns a second of the free spin.
  float roulette_ = 0;
  float angle_ = 0;
};

}  // namespace cd::home

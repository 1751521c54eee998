// The layout of the home tab: the hall in 3D, and the buttons and message boxes over it.
#pragma once

#include "home/home_controller.h"
#include "home/tab.h"
#include "shell/message/message_view.h"

namespace cd::home {

/// The hall's buttons stand along its top, and the visitor's talk along its foot.
inline constexpr float kHallButtonTop = 14;
inline constexpr float kHallButtonSize = 100;
/// Where a dialog stands on screen to hide neither.
inline constexpr float kBetweenButtonsAndTalk = kStatusBarHeight + kHallButtonTop + kHallButtonSize + 8;

struct HallActions {
  Action gifts;
  Action news;
  /// 0 is the leader and 1 the visitor.
  std::function<void(int who)> tap_character;
  Action tap_story;
};

struct HallView {
  Node& room;
  Node& figures;
  /// The furniture for a leader alone and for a visit, each with the places at which the figures are tapped.
  std::array<Node*, 2> alone;
  std::array<Node*, 2> visit;
  Node& story;
  std::array<MessageBox, 2> boxes;
  Text& gift_badge;
  Node& news_button;
};
HallView BuildHallView(HomeController& home, const HallActions& actions);

}  // namespace cd::home

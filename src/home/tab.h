// What a tab of the home scene is, and the part of the screen that it may use.
#pragma once

#include "ui/theme.h"

namespace cd::home {

enum class HomeTab { Home = 0, Quest = 1, Weapon = 2, Strength = 3, Gacha = 4, Exchange = 5, Option = 6 };
inline constexpr int kTabCount = 7;

inline constexpr float kStatusBarHeight = 100;
inline constexpr float kTabBarHeight = 90;
/// Between the two bars: 540 x 770.
inline constexpr Area kTabArea{0, kStatusBarHeight, 540, 960 - kStatusBarHeight - kTabBarHeight};

class Tab {
 public:
  virtual ~Tab() = default;

  /// The opener. It runs at every switch to the tab, once its first panels are shown.
  virtual void Open() {}
  /// Asked before every switch while this tab is on show. A tab that says no may ask the player, and call
  /// `HomeSegue(next)` again.
  virtual bool MayLeaveFor(HomeTab /*next*/) { return true; }
  /// The status bar has been redrawn: for a tab that shows currencies itself. Also called while it is hidden.
  virtual void OnStatus() {}
};

}  // namespace cd::home

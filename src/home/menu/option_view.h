// The layout of the last tab: its menu, the volumes, the help and the gallery.
#pragma once

#include "home/home_controller.h"
#include "home/widgets/list_panel.h"

namespace cd::home {

/// Music, voices and effects.
inline constexpr int kVolumeCount = 3;

struct MenuEntry {
  const char* caption;
  /// A picture of the bundle "ui".
  const char* icon;
  Action action;
};

struct VolumeControl {
  Slider& slider;
  Text& value;
};

struct OptionView {
  Node& menu;
  Node& sound;
  std::vector<VolumeControl> volumes;
  Node& help;
  Text& user_id;
  ListPanel gallery;
  /// Stands in the gallery while it is empty.
  Node& gallery_note;
};
OptionView BuildOptionView(HomeController& home, const std::vector<MenuEntry>& entries,
                           const std::function<void(int channel, float value)>& change_volume);

}  // namespace cd::home

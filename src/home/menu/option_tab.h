// The last tab: a menu that leads to the volumes, the help, the story gallery and the other small services.
#pragma once

#include "home/menu/option_view.h"

namespace cd::home {

class OptionTab : public Tab {
 public:
  explicit OptionTab(HomeController& home);

  void Gallery();

 private:
  std::vector<MenuEntry> Entries();
  void Option();
  void ChangeVolume(int channel, float value);
  void Help();
  void GallerySelect(int row);
  void GoTitle();

  HomeController& home_;
  Services& services_;
  OptionView view_;
};

}  // namespace cd::home

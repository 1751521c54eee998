// The seven buttons at the bottom of the home scene, and the tutorial's pointers at them.
#pragma once

#include <vector>

#include "home/frame/guides.h"
#include "home/tab.h"
#include "shell/assets/asset_manager.h"

namespace cd::home {

class TabBar {
 public:
  TabBar(Node& parent, AssetManager& assets, Guides& guides, const std::function<void(HomeTab)>& on_tap);

  void Select(HomeTab tab);

 private:
  struct Item {
    Button& button;
    Node& light;
    Image& icon;
    Text& label;
  };

  void FollowGuides(const Guides& guides);

  AssetManager& assets_;
  std::vector<Item> menu_icons_;
};

}  // namespace cd::home

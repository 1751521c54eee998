// What the collection's screens have in common.
#pragma once

#include "collection/cards/detail_views.h"
#include "collection/cards/parts.h"
#include "collection/cards/sort_menu.h"

namespace cd::collection {

/// The panels that open over any tab. It lies on the home controller's node.
struct SharedPanels : Component {
  explicit SharedPanels(home::HomeController& controller) : home(controller), sort(controller), details(controller) {}

  home::HomeController& home;
  SortPanel sort;
  DetailViews details;
};

/// A screen of one of the collection's tabs.
class Screen {
 protected:
  explicit Screen(SharedPanels& shared)
      : shared_(shared),
        home_(shared.home),
        services_(home_.services),
        data_(services_.data),
        dialogs_(services_.dialogs),
        guides_(home_.guides) {}

  bool InLesson(TutorialStep lesson) const { return data_.tutorial_step() == lesson; }

  SharedPanels& shared_;
  home::HomeController& home_;
  Services& services_;
  Data& data_;
  DialogController& dialogs_;
  home::Guides& guides_;
};

}  // namespace cd::collection

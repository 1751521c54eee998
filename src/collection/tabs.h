// The collection's share of the home scene.
#pragma once

#include "home/home_scene.h"

namespace cd::collection {

/// Plugs in the party, strength, gacha and exchange tabs, and the detail views.
void AddCollectionTabs(home::HomeController& home);

}  // namespace cd::collection

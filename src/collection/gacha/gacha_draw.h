// One draw, from the question about its price to the scene that reveals the cards or the dialog that says why not.
#pragma once

#include "home/home_controller.h"

namespace cd::collection {

/// `banner` is the page on which the tab opens again after the result scene.
void GachaPlay(home::HomeController& home, const GachaItem& draw, int banner);

}  // namespace cd::collection

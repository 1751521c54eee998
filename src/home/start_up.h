// What happens on entering the home scene: a lesson, or the refresh, the login bonus and the choice of the first tab.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

void StartUp(HomeController& home);

}  // namespace cd::home

// The scene "Main": the mansion's hall, with the status bar and the seven tabs.
#pragma once

#include <functional>

#include "shell/services.h"

namespace cd::home {

class HomeController;

/// Adds the tabs that home does not know, with `HomeController::AddTab`.
using TabFactory = std::function<void(HomeController& home)>;

void BuildHomeScene(Services& services, Node& root, const TabFactory& add_tabs = {});

}  // namespace cd::home

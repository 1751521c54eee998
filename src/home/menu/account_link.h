// Linking the account to a social identity, so that another device can take it over, and releasing that link.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

/// Offers the link, or its release when there is one.
void FacebookAuthentication(HomeController& home);

}  // namespace cd::home

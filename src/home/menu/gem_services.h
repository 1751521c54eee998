// What ten gems buy: a bar of stamina, or five more places for cards. Start the routines on the controller.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

/// How many cards the player may hold.
inline int StorageLimit(const Data& data) { return 50 + 5 * data.extension; }

Routine RecoveryStamina(HomeController& home);
Routine ExtendStorage(HomeController& home);

// These ask first: from a menu, or because something could not be done.
void MenuRecoveryStamina(HomeController& home);
void MenuExtendStorage(HomeController& home);
void OfferStamina(HomeController& home);
void OfferStorage(HomeController& home);

}  // namespace cd::home

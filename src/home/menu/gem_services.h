// What gems buy: a bar of stamina, or more places for cards. Start the routines on the controller.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

/// How many cards the player may hold.
inline int StorageLimit(const Data& data) { return rules::CardCapacity(data.rules.storage, data.extension); }

Routine RecoveryStamina(HomeController& home);
Routine ExtendStorage(HomeController& home);

// These ask first: from a menu, or because something could not be done.
void MenuRecoveryStamina(HomeController& home);
void MenuExtendStorage(HomeController& home);
void OfferStamina(HomeController& home);
void OfferStorage(HomeController& home);

/// The questions before a payment, with `line_break` after the price.
std::string RefillQuestion(const rules::Prices& prices, std::string_view line_break);
std::string ExtensionQuestion(const rules::Rules& rules, std::string_view line_break);

}  // namespace cd::home

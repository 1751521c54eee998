// The player's ways to the maker: the support mail and the store review.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

/// Offers to open the mail app with a message that names the player and the device.
void Contact(Services& services);

/// Opens the review prompt if a quest's end has asked for it and the player has not settled it for good.
void AskForReviewIfDue(HomeController& home);

}  // namespace cd::home

// What an account holds and how its stamina comes back, as the game shows it and the server keeps it.
#pragma once

#include <array>
#include <chrono>

namespace cd::rules {

/// A stamina point comes back each time this passes, up to the rank's cap.
inline constexpr std::chrono::minutes kStaminaInterval{5};

inline constexpr int kPartyCount = 5;
/// The cards of a party, besides its leader.
inline constexpr int kPartySlots = 5;

/// The item that a select ticket is, in the present box and when it is used.
inline constexpr int kSelectTicketItem = 99;
/// The concepts that a select ticket buys, in the order in which the ticket's screen shows them.
inline constexpr std::array kTicketConcepts{105, 104, 108, 107, 106};

}  // namespace cd::rules

// The way from the home scene into a quest: a new start, or the resumption of an interrupted one.
#pragma once

#include "home/home_controller.h"

namespace cd::home {

/// Asks the server to start `Data::dungeon_info`, saves the hand-over and leaves. It returns when that was not
/// possible, with the reason on screen, or once the scene change is under way.
Routine GoQuestLoad(HomeController& home);

bool HasInterruptedQuest(const Data& data);
/// Does nothing unless there is an interrupted quest.
void OfferResume(HomeController& home);

}  // namespace cd::home

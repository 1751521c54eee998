// The scene "Dangeon", in which a quest is played.
#pragma once

#include "engine/core/node.h"

namespace cd {
struct Services;
}

namespace cd::dungeon {

/// Plays `Data::dungeon_info`, from its snapshot if there is one.
void BuildDungeonScene(Services& services, Node& root);

}  // namespace cd::dungeon

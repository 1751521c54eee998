// Filling the model from the replies that describe the player. Each throws `ReplyError` at the first unusable
// value, and the numbers applied by then stay. The cards, characters and clears are replaced whole or not at all.
#pragma once

#include "data/data.h"
#include "data/json_tree.h"

namespace cd {

void SettingGetUser(Data& data, const JsonTree& reply);
void SettingGetConcept(Data& data, const JsonTree& reply);
void SettingGetCharacter(Data& data, const JsonTree& reply);
void SettingGetClearDungeon(Data& data, const JsonTree& reply);
/// Always leaves five parties: a null or missing one is `kDefaultParty`.
void SettingGetParty(Data& data, const JsonTree& reply);

/// The model of a player who has just registered.
void SettingInit(Data& data);

}  // namespace cd

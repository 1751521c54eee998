// Records from the server's replies. Each reader throws `ReplyError` for a missing key or an unusable value, so
// what it returns is safe to look up in the tables and to use as a bundle name.
#pragma once

#include "data/json_tree.h"
#include "data/master_tables.h"
#include "data/records.h"

namespace cd {

/// Whether the exchange worked and its "result" is 200. This one never throws.
bool IsAccepted(const Reply& reply);
/// The same, but a reply with no "result" at all passes too.
bool IsNotRefused(const Reply& reply);

/// An entry of "get_concept_list".
ConceptField ReadOwnedConcept(const JsonTree& entry);
/// A card just won by a draw, a trade or a clear. Its `character` is 0; that comes beside the card in a reply.
ConceptField ReadWonConcept(const JsonTree& entry, const MasterTables& tables);
/// The id of the character that comes with a card, or 0 for none.
int ReadCardCharacter(const JsonTree& id, const MasterTables& tables);
/// An entry of "get_character_list".
CharacterField ReadCharacter(const JsonTree& entry, const MasterTables& tables);

/// An entry of "get_dungeon_group_list", with `cleared` set.
DungeonGroupItem ReadDungeonGroup(const JsonTree& entry);
/// An entry of "get_quest_list".
DungeonField ReadDungeon(const JsonTree& entry);
/// An entry of the "floor" list of "quest_start".
FloorItem ReadFloorItem(const JsonTree& entry);
/// An entry of "get_gacha_list".
GachaItem ReadGacha(const JsonTree& entry);

}  // namespace cd

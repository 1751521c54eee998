// What a quest leaves in the save store. Each group is written whole or not at all.
#pragma once

#include <optional>

#include "data/data.h"
#include "data/snapshot.h"
#include "data/stored_snapshot.h"

namespace cd {

/// Saves `dungeon_info`, `dungeon_floors`, `party_num`, `use_friend_chara` and `chara_story_id` and marks the quest
/// as started. An earlier quest's snapshot can no longer be resumed.
void SaveQuestHandOver(Data& data);
/// Restores those fields. False, with `data` unchanged, if the hand-over is absent or damaged.
[[nodiscard]] bool LoadQuestHandOver(Data& data);

/// Saves the snapshot of `dungeon_info` together with both of the quest's markers.
void SaveQuestSnapshot(Data& data, const QuestSnapshot& snapshot);
/// The same, encoding again only the floors that `stored` has been told have changed since its last save.
void SaveQuestSnapshot(Data& data, const QuestSnapshot& snapshot, StoredSnapshot& stored);
/// None unless a snapshot is marked as that of `dungeon_info` and its lists fit together; start afresh then.
std::optional<QuestSnapshot> LoadQuestSnapshot(const Data& data);

/// Deletes `save_quest_id` and `save_quest_start_id`: there is nothing to resume any more.
void ForgetQuest(Data& data);

}  // namespace cd

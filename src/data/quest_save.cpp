/*
 * Writes a quest to the save store in two groups, the hand-over at its start and the snapshot of
 * its progress, and reads them back. Each group is written in one transaction. save_quest_id ties
 * the two together: the hand-over deletes it, a snapshot sets it, and loading a snapshot requires
 * it to match the quest in the model, so the hand-over has to be restored first.
 */
#include "data/quest_save.h"

#include <algorithm>

namespace cd {
namespace {

// Leaves the record as it was when the key gives no value.
template <typename Record>
bool LoadInto(const SaveStore& save, std::string_view key, Record& record) {
  std::optional<Record> loaded = save.Load<Record>(key);
  if (loaded) record = std::move(*loaded);
  return loaded.has_value();
}

template <typename Actor>
bool HasOneGroupPerFloor(const std::vector<Actor>& actors, const std::vector<FloorField>& floors) {
  // Each floor's actors end with a marker entry, so there must be as many markers as floors and
  // nothing after the last. An empty list fails the count before back() is reached, because the
  // caller has ruled out having no floors.
  return std::ranges::count(actors, kEndOfFloorId, &Actor::id) == std::ssize(floors) &&
         actors.back().id == kEndOfFloorId;
}

bool FitsTogether(const QuestSnapshot& snapshot) {
  const auto& [player, floors, masus, enemies, specials, log, fast] = snapshot;
  // This also refuses an empty floor list, as no index is below 0 and at least 0.
  if (player.now_floor < 0 || player.now_floor >= std::ssize(floors)) return false;
  if (player.status_turn.size() != player.status.size() || player.status_count.size() != player.status.size())
    return false;

  // The squares of all floors lie in one list: floors of 30 x 30 and 20 x 20 need exactly 1,300.
  std::int64_t squares = 0;
  for (const FloorField& floor : floors) squares += std::int64_t{floor.height} * floor.width;
  return squares == std::ssize(masus) && HasOneGroupPerFloor(enemies, floors) && HasOneGroupPerFloor(specials, floors);
}

}  // namespace

void SaveQuestHandOver(Data& data) {
  SaveStore& save = data.save();
  save.Transaction([&] {
    // Without this, starting the same quest again would match the id of its old snapshot and
    // resume that.
    save.Delete(save_quest_id);
    save.Save(save_quest_dungeon, data.dungeon_info);
    save.Save(save_quest_start_id, data.dungeon_info.id);
    save.Save(save_quest_floor_item, data.dungeon_floors);
    save.Save(save_quest_party_num, data.party_num);
    save.Save(save_quest_use_friend, data.use_friend_chara);
    save.Save(save_quest_chara_story_id, data.chara_story_id);
  });
}

bool LoadQuestHandOver(Data& data) {
  const SaveStore& save = data.save();
  auto quest = save.Load<DungeonField>(save_quest_dungeon);
  auto floors = save.Load<std::vector<FloorItem>>(save_quest_floor_item);
  const int party_num = save.Load<int>(save_quest_party_num).value_or(0);
  // Everything is checked before the model is touched. A missing party number counts as 0, not as
  // damage.
  if (!quest || !floors || party_num < 0 || party_num >= kPartyCount) return false;

  data.dungeon_info = std::move(*quest);
  data.dungeon_floors = std::move(*floors);
  data.party_num = party_num;
  data.chara_story_id = save.Load<int>(save_quest_chara_story_id).value_or(0);
  data.use_friend_chara = save.Load<bool>(save_quest_use_friend).value_or(false);
  return true;
}

void SaveQuestSnapshot(Data& data, const QuestSnapshot& snapshot) {
  StoredSnapshot stored;
  SaveQuestSnapshot(data, snapshot, stored);
}

void SaveQuestSnapshot(Data& data, const QuestSnapshot& snapshot, StoredSnapshot& stored) {
  SaveStore& save = data.save();
  StoredSnapshot::Lists lists = stored.Encode(snapshot);
  save.Transaction([&] {
    save.SaveEncoded(save_quest_enemy, std::move(lists.enemies));
    save.SaveEncoded(save_quest_special, std::move(lists.specials));
    save.SaveEncoded(save_quest_masu, std::move(lists.masus));
    save.SaveEncoded(save_quest_floor, std::move(lists.floors));
    save.Save(save_quest_player, snapshot.player);
    save.Save(save_quest_log, snapshot.log);
    save.Save(save_quest_speed, snapshot.fast);
    // Set in the same transaction as the lists, so the id never vouches for a half-written
    // snapshot.
    save.Save(save_quest_id, data.dungeon_info.id);
    save.Save(save_quest_start_id, data.dungeon_info.id);
  });
}

std::optional<QuestSnapshot> LoadQuestSnapshot(const Data& data) {
  const SaveStore& save = data.save();
  // A missing id compares unequal to any number, so it ends here too.
  if (save.Load<int>(save_quest_id) != data.dungeon_info.id) return std::nullopt;

  QuestSnapshot snapshot;
  const bool complete =
      LoadInto(save, save_quest_enemy, snapshot.enemies) && LoadInto(save, save_quest_special, snapshot.specials) &&
      LoadInto(save, save_quest_masu, snapshot.masus) && LoadInto(save, save_quest_floor, snapshot.floors) &&
      LoadInto(save, save_quest_player, snapshot.player);
  if (!complete || !FitsTogether(snapshot)) return std::nullopt;
  // The log and the speed are optional: without them the quest still resumes, with an empty log
  // and fast off.
  snapshot.log = save.Load<std::vector<std::string>>(save_quest_log).value_or(std::vector<std::string>());
  snapshot.fast = save.Load<bool>(save_quest_speed).value_or(false);
  return snapshot;
}

// The lists and the hand-over stay stored; LoadQuestSnapshot refuses them because the id is gone.
void ForgetQuest(Data& data) {
  SaveStore& save = data.save();
  save.Transaction([&] {
    save.Delete(save_quest_id);
    save.Delete(save_quest_start_id);
  });
}

}  // namespace cd

/*
 * Takes the player from the home scene into a quest. `GoQuestLoad` asks the server, keeps the
 * floors and saves the hand-over, while `Resume` loads a saved one; both then go through
 * `QuestStart`, which loads what is needed and changes to the prologue or the dungeon.
 */
#include "home/quest/quest_start.h"

#include "data/quest_save.h"
#include "data/replies.h"
#include "data/save_keys.h"
#include "home/frame/status_bar.h"
#include "home/menu/gem_services.h"
#include "home/quest/quest_rules.h"

namespace cd::home {
namespace {

Routine QuestStart(HomeController& home) {
  Services& services = home.services;
  Data& data = services.data;
  // A request that is still under way takes the service's overlay down when it ends, but not this cover.
  home.NowLoading(true);
  services.dialogs.NowLoading(true);
  std::vector<std::string> bundles =
      QuestBundles(data, [&](const std::string& name) { return services.assets.IsBundleLoaded(name); });
  data.save().Save(save_chara_story_id, 0);
  if (!bundles.empty()) co_await services.dialogs.LoadUnderGauge(std::move(bundles), /*counted=*/true);
  // The scene must not change while the stamina bar is still moving.
  co_await Until([&home] { return !home.status_bar().stamina_changing(); });

  // Left over from a replay, this would end the prologue at home.
  if (data.fromscene == FromScene::Gallery) data.fromscene = FromScene::None;
  const int prologue = PrologueOf(data);
  if (prologue != 0) data.story_id = prologue;
  home.GoScene(prologue != 0 ? kStoryScene : kDangeonScene);
}

void Resume(HomeController& home) {
  Data& data = home.services.data;
  // The tutorial's lessons only work from its first floor.
  if (data.tutorial_step() == TutorialStep::TutorialQuest) data.save().Delete(save_quest_id);
  if (LoadQuestHandOver(data)) {
    home.Start(QuestStart(home));
  } else {
    // A hand-over that can't be loaded is dropped before the error is shown.
    ForgetQuest(data);
    home.services.dialogs.ErrorDialog();
  }
}

}  // namespace

Routine GoQuestLoad(HomeController& home) {
  Data& data = home.services.data;
  // Taken before the wait, so the bar starts from the value at the time of the request.
  const int stamina_before = data.stamina;
  const Reply reply = co_await home.services.dialogs.Exchange(data.requests.quest_start(data.dungeon_info.id));
  // A reply with `result` is a refusal and leads to the stamina offer, so it must be caught before
  // the floors are read.
  if (reply && reply->Has("result")) {
    OfferStamina(home);
    co_return;
  }
  int stamina = 0;
  // Filled apart from `data`, so that a reply that fails halfway leaves the floors there
  // untouched.
  std::vector<FloorItem> floors;
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    stamina = json["user"]["stamina"].Int();
    for (const JsonTree& entry : json["floor"].Items()) floors.push_back(ReadFloorItem(entry));
  });
  if (!read) {
    home.services.dialogs.ErrorDialog();
    co_return;
  }
  data.dungeon_floors = std::move(floors);
  SaveQuestHandOver(data);
  // Has to come before `QuestStart`, which waits for this change to end.
  home.status_bar().ChangeStamina(stamina_before, stamina);
  co_await QuestStart(home);
}

bool HasInterruptedQuest(const Data& data) {
  // Either key alone is enough to count as interrupted.
  return data.save().Exists(save_quest_id) || data.save().Exists(save_quest_start_id);
}

void OfferResume(HomeController& home) {
  if (!HasInterruptedQuest(home.services.data)) return;
  home.services.dialogs.Ask(
      "クエスト中断", "中断されているクエストがあります\n再開しますか？", [&home] { Resume(home); },
      [&home] { ForgetQuest(home.services.data); });
}

}  // namespace cd::home

/*
 * Fills the app's quest data in place of the home screen, loads the dungeon scene and plays it by
 * touch. A `Choose` overload writes `dungeon_info` and `dungeon_floors` and saves them as the
 * hand-over; `Open` then changes to the scene, and `CloseTip` taps its first panel away. `Reopen`
 * logs in again and takes the quest from the saved hand-over instead of from `Choose`. `game` and
 * what builds on it throw until the scene is open.
 */
#include "tests/support/quest_driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/scenes.h"
#include "data/quest_save.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"

namespace cd::test {
namespace {

// Goes into `dungeon_info` alone; the player's `started_quest` on the server is not set to it.
constexpr int kDrawnQuestId = 999;
/// So many monsters per room make the spawn interval 0.
constexpr int kNoSpawns = 12;

std::string GimmickText(const std::vector<GimmickId>& gimmicks) {
  std::vector<int> ids;
  for (const GimmickId gimmick : gimmicks) ids.push_back(std::to_underlying(gimmick));
  return Join(ids);
}

}  // namespace

QuestDriver::QuestDriver(std::uint64_t seed, std::unique_ptr<Random> draws) : Driver(seed) {
  // Replaced before the player is created and logged in, so that whatever these draw comes from
  // the given source too.
  if (draws) random = std::move(draws);
  CreatePlayer();
  LogIn();
}

void QuestDriver::LogIn() {
  Launch();
  // Stands in for the home screen: it builds nothing and just ends the loading display.
  engine().RegisterScene(kMainScene, [this](Node&) { services().dialogs.NowLoading(false); });
  Wait(1.0f);
  TapAt(kDesignSize / 2.0f);
  WaitForScene(kMainScene);
  RegisterScenes(services());
}

// Changes the server's player first, then has the app load player and party again. The first party
// is replaced whole, so cards of an earlier call drop out of it.
void QuestDriver::SetParty(const PartySetup& party) {
  ChangeAccount([&](server::Player& player) {
    player.AddCharacter(party.chara).experience = accumulation_exp(party.lv);
    player.parties[0] = {.leader = party.chara};
    for (std::size_t slot = 0; const auto& [concept_id, lv] : party.concepts) {
      server::Card& card = player.AddCard(concept_id);
      // Levels count from 1 and awakenings from 0: `{3, 4}` adds concept 3 with 3 awakenings.
      card.awakenings = lv - 1;
      // `at` throws when there are more concepts than the party has slots.
      player.parties[0].cards.at(slot++) = card.id;
    }
  });
  DialogController& dialogs = services().dialogs;
  const RoutineHandle refresh = dialogs.Start([&dialogs]() -> Routine {
    co_await dialogs.PlayerInfoLoad();
    co_await dialogs.PartyLoad();
  });
  WaitUntil([&] { return !refresh.running(); }, "the party");
}

// Takes the first choice of each floor, so that the same id gives the same floors on every run.
// The id must be in the catalog, as the quest found is dereferenced at once.
void QuestDriver::Choose(int quest_id) {
  const content::Catalog& catalog = server().catalog();
  const content::Quest& quest = *catalog.FindQuest(quest_id);
  std::vector<int> floor_ids;
  data().dungeon_floors.clear();
  for (const std::vector<int>& choices : quest.floors) {
    floor_ids.push_back(choices.front());
    // A floor without a design is listed by its id alone: of floors 7 and 8 with only 8 designed,
    // `floor_info` names both and `dungeon_floors` holds one.
    if (const content::DesignedFloor* designed = catalog.FindFloor(choices.front())) {
      data().dungeon_floors.push_back({designed->id, designed->LayoutText(), designed->ArrangementText()});
    }
  }
  data().dungeon_info = {.id = quest.id,
                         .group_id = quest.group,
                         .title = quest.title,
                         .gimmick = GimmickText(quest.rules),
                         .floor = quest.side,
                         .room = quest.rooms,
                         .size = quest.room_min,
                         .size_max = quest.room_max,
                         .floor_info = Join(floor_ids),
                         .enemy = quest.monsters_per_room,
                         .enemy_kind = Join(quest.monsters),
                         .enemy_rank = quest.level,
                         .floor_detail = fmt::format("{},{}", quest.story, Join(quest.scenery)),
                         .clearsoul_magnification = quest.soul_percent,
                         .clear_exp = quest.experience};
  // The server has to know which quest is under way, and a reply left from an earlier one must not
  // pass for this one's.
  ChangeAccount([&](server::Player& player) {
    player.started_quest = quest_id;
    player.quest_reply.clear();
  });
  SaveQuestHandOver(data());
}

void QuestDriver::Choose(const std::vector<DrawnFloor>& floors, const DrawnRules& rules) {
  std::vector<int> floor_ids;
  data().dungeon_floors.clear();
  for (const DrawnFloor& drawn : floors) {
    // The size is read before the push, so three floors get the ids 1, 2 and 3, the same in
    // `floor_info` as in their items.
    floor_ids.push_back(static_cast<int>(floor_ids.size()) + 1);
    data().dungeon_floors.push_back(drawn.Item(floor_ids.back()));
  }
  // `floor_detail` is the story, here 0, followed by the tile set once for each floor.
  data().dungeon_info = {.id = kDrawnQuestId,
                         .title = "試しの間",
                         .gimmick = GimmickText(rules.gimmicks),
                         .floor_info = Join(floor_ids),
                         .enemy = kNoSpawns,
                         .enemy_kind = "1",
                         .enemy_rank = rules.level,
                         .floor_detail = "0," + Join(std::vector(floors.size(), rules.tile_set))};
  SaveQuestHandOver(data());
}

void QuestDriver::Open() {
  // The panel that explains the controls comes only once, before a player's very first quest.
  data().save().Save("Tutorial", true);
  // The handle turns false when the old scene is destroyed. A scene's name would not tell when one
  // quest follows another.
  const Handle<Node> old_scene = engine().scene();
  services().dialogs.GoScene(kDangeonScene);
  WaitUntil([&] { return !old_scene; }, "the quest scene");
  Step();
}

void QuestDriver::CloseTip() {
  // Without this wait, a panel that is not up yet would end the loop below before its first tap.
  WaitFor("Tap Next");
  while (Sees("Tap Next")) Tap("TipNext");
  // Monsters' models are fetched as they are met.
  Step(5);
}

void QuestDriver::Play(int quest_id) {
  Choose(quest_id);
  Open();
  CloseTip();
}

void QuestDriver::Play(const std::vector<DrawnFloor>& floors, const DrawnRules& rules) {
  Choose(floors, rules);
  Open();
  CloseTip();
}

void QuestDriver::Reopen() {
  LogIn();
  // Read after the log-in, because it is the restarted app's data that `Open` needs filled.
  if (!LoadQuestHandOver(data())) throw std::runtime_error("no quest was saved");
  Open();
}

// Looked up afresh on each call; a reference kept across `Open` or `Reopen` would belong to the
// scene that is gone.
dungeon::GameController& QuestDriver::game() const {
  auto* controller = engine().scene().GetInChildren<dungeon::GameController>();
  if (!controller) throw std::runtime_error("no quest is being played");
  return *controller;
}

bool QuestDriver::Logged(std::string_view part) const {
  return std::ranges::any_of(game().log.message_logs, [&](const std::string& line) { return line.contains(part); });
}

// Projects the square's point on the ground through the quest's camera, so the tap follows
// wherever the camera stands at that moment.
void QuestDriver::TapSquare(dungeon::Point cell) {
  TapAt(Vec2(game().scene.main_camera->WorldToScreenPoint(WorldPosition(cell, dungeon::kGroundHeight))));
}

void QuestDriver::WaitForTurn(float limit) {
  // `input_ok` alone is not enough: `wait` must be back at 0 in the same check.
  WaitUntil([this] { return game().turn.input_ok && data().wait == 0; }, "the player's turn", limit);
}

}  // namespace cd::test

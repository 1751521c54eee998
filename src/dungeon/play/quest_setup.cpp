/*
 * Sets a quest up in two stages. Retry marks the set-up as pending and, a moment later, runs
 * Create, which reads the rules, fills the concept slots, settles the character and its strength,
 * lays a resumed quest's values over them and starts CreateLoad. StartPlay comes afterwards: it
 * gives the opening messages unless `recreate` is set, then takes a snapshot of the quest and
 * stores it. Both stages work on the state held by the GameController.
 */
#include "dungeon/play/quest_setup.h"

#include "dungeon/floors/floor_building.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/blessings.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/quest_talk.h"
#include "dungeon/play/tutorial.h"
#include "dungeon/play/vitals.h"
#include "engine/core/text.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

// Indexed by slot in FillSlots, so it needs an entry for each of the rules::kPartySlots slots.
constexpr std::array kTutorialConcepts = {14, 3, 44, 75, 83};

// Each resident has three event quests, in the order of the characters' ids.
constexpr int kQuestsPerEvent = 3;

// OpenNewQuest logs these in table order. A gimmick without an entry, such as FastSpawn, gets no
// line from it.
constexpr std::pair<GimmickId, const char*> kRuleLines[] = {
    {GimmickId::DoubleCost, "このクエストでは概念の使用回数の減りが２倍になる。"},
    {GimmickId::AttackMiss, "このクエストでは通常攻撃がたまに外れる。"},
    {GimmickId::CriticalAll, "このクエストではクリティカルが出やすい。"},
    {GimmickId::ClearToProceed, "このクエストでは敵全てを倒すまで先に進めない。"},
    {GimmickId::MaxAwakening, "このクエストでは全ての概念が最大覚醒の効果になる。"},
    {GimmickId::SoulCap300, "このクエストではソウルの所持上限が300になる。"},
    {GimmickId::SoulCap200, "このクエストではソウルの所持上限が200になる。"},
};

// ClearToProceed takes precedence and gives 0. Otherwise more enemies shorten the interval: with
// SlowSpawn and an enemy_count of 5 it is 16 - 5 = 11, and with neither speed gimmick 12 - 5 = 7.
// FastSpawn wins if both are present.
int SpawnInterval(const QuestRules& rules) {
  if (rules.Has(GimmickId::ClearToProceed)) return 0;
  return (rules.Has(GimmickId::FastSpawn) ? 8 : rules.Has(GimmickId::SlowSpawn) ? 16 : 12) - rules.enemy_count;
}

// Has to run before FillSlots, which asks the rules for MaxAwakening. A list that can't be parsed
// counts as empty.
void ReadRules(GameController& game) {
  const DungeonField& quest = game.data.dungeon_info;
  QuestRules& rules = game.rules;
  for (const int id : ParseIntList(quest.gimmick).value_or(std::vector<int>()))
    rules.gimmickarr.push_back(static_cast<GimmickId>(id));
  // Only a tutorial quest that already lists some gimmick gains ChestConcept.
  if (!rules.gimmickarr.empty() && game.in_tutorial_quest()) rules.gimmickarr.push_back(GimmickId::ChestConcept);
  rules.enemyarr = ParseIntList(quest.enemy_kind).value_or(std::vector<int>());
  rules.dangeon_lv = quest.enemy_rank;
  rules.enemy_count = quest.enemy;
  // Comes last because SpawnInterval reads both the gimmicks and enemy_count.
  rules.enemy_pop_turn = SpawnInterval(rules);
}

ConceptSlot FullSlot(int concept_id, int lv) {
  return {concept_id, lv, concept_mp(concept_id, lv), concept_mp(concept_id, lv)};
}

// Entry 0 of `party` is the leader, so slot 0 takes party[1] and the list must hold kPartySlots +
// 1 ids. A slot whose concept isn't found is left as it was.
void FillSlots(GameController& game, const std::vector<int>& party) {
  for (int slot = 0; slot < rules::kPartySlots; ++slot) {
    ConceptSlot& card = game.player.concepts[slot];
    if (game.in_tutorial_quest()) {
      card = FullSlot(kTutorialConcepts[slot], 1);
    } else if (const ConceptRef owned = game.data.FindConcept(party[slot + 1])) {
      card = FullSlot(owned->concept_id, game.rules.Has(GimmickId::MaxAwakening) ? rules::kTopConceptLevel : owned->lv);
    }
    // Id 0 marks an empty slot, which has no bundle to load.
    if (card.id != 0) game.services.assets.LoadBundle(fmt::format("concept{}", card.id));
  }
}

void EventCharaCheck(GameController& game) {
  const Data& data = game.data;
  PlayerState& player = game.player;
  // The visited story supplies the friend, and its chara_id2 is used only when it lies within 1 to
  // kCharaCount.
  const auto visit = std::ranges::find(data.charastory_data, data.chara_story_id, &StoryItem::sid);
  if (data.use_friend_chara && visit != data.charastory_data.end() && visit->chara_id2 >= 1 &&
      visit->chara_id2 <= kCharaCount) {
    player.party_chara = visit->chara_id2;
  }
  // Checked after the friend, so an event quest's own character wins. Integer division gives three
  // quests in a row the same one: offsets 0 to 2 from kFirstEventQuest give Volmo, 3 to 5 the next
  // id.
  if (game.in_event_quest()) {
    player.party_chara = std::to_underlying(Chara::Volmo) + (data.dungeon_info.id - kFirstEventQuest) / kQuestsPerEvent;
    player.player_lv = data.rules.events.resident_level;
  }
}

// Expects the slots to be filled already, since only their mp is saved, not their concepts.
void Resume(GameController& game, const PlayerField& saved) {
  PlayerState& player = game.player;
  game.progress.now_floor = saved.now_floor;
  game.progress.all_enemy_count = saved.all_enemy_count;
  game.progress.all_sp_count = saved.all_sp_count;
  player.player_hp = saved.player_hp;
  player.player_hp_max = saved.player_hp_max;
  player.soul = saved.soul;
  player.my_revive = saved.my_revive;
  player.belongings = saved.belongings;
  player.treasure = saved.treasure;
  player.bad_status = saved.bad_status;
  player.bad_effects.resize(player.bad_status.size());
  // The three lists are parallel: entry i of each describes one buff. `at` throws if the turns or
  // counts are shorter than the ids.
  for (std::size_t i = 0; i < saved.status.size(); ++i) {
    player.status.push_back({saved.status[i], saved.status_turn.at(i), saved.status_count.at(i)});
  }
  for (std::size_t slot = 0; slot < std::min(saved.concepts_mp.size(), player.concepts.size()); ++slot) {
    player.concepts[slot].mp = saved.concepts_mp[slot];
  }
}

void Create(GameController& game) {
  Data& data = game.data;
  PlayerState& player = game.player;
  const std::vector<int> party = data.PartyIds(data.party_num);
  ReadRules(game);
  FillSlots(game, party);

  const CharacterRef leader = data.FindCharacter(party.front());
  const int leader_id = leader ? leader->id : kGuestCharaId;
  player.party_chara = leader_id;
  player.player_lv = leader ? leader->lv : 1;
  EventCharaCheck(game);
  // The saved character replaces the one just chosen before HP and attack are worked out, so that
  // both are computed for the right one.
  if (game.resumed) {
    player.party_chara = game.resumed->player.party_chara;
    if (player.party_chara != leader_id) data.use_friend_chara = true;
  }
  // Resume overwrites the HP but not attack_point, which therefore comes from here even in a
  // resumed quest.
  player.player_hp = player.player_hp_max = chara_hp(player.party_chara, player.player_lv, /*skill_on=*/true);
  player.attack_point = chara_atk(player.party_chara, player.player_lv, /*skill_on=*/true);
  if (game.resumed) {
    Resume(game, game.resumed->player);
    game.log.message_logs = game.resumed->log;
    // Speeds up only from normal speed, so a game that is already fast isn't sped up again.
    if (game.resumed->fast && game.engine().time().scale == 1.0f) SpeedUp(game);
  }

  game.display->ShowParty(player);
  SetStatus(game);
  SetBelongings(game);
  SetPoint(game);
  game.Start(CreateLoad(game));
}

void OpenNewQuest(GameController& game) {
  for (const auto& [gimmick, line] : kRuleLines) {
    if (game.rules.Has(gimmick)) MessageLog(game, line);
  }
  BlessQuestStart(game);
  TeachFloor(game);
  // There is one pending dialog, so an event's introduction takes the place of the hint.
  if (!IntroduceEvent(game)) TeachAutoMode(game);
}

}  // namespace

// The exchange sets createwait and tests its old value in one step, so a second call while a
// set-up is pending returns here. With clearwait set, createwait isn't touched.
void Retry(GameController& game) {
  if (game.progress.clearwait || std::exchange(game.progress.createwait, true)) return;
  game.turn.input_ok = false;
  game.After(0.1f, [&game] { Create(game); });
  // The mark is saved before the help is shown, so later calls skip it.
  if (!game.data.save().Exists(save_controls_seen)) {
    game.data.save().Save(save_controls_seen, true);
    game.display->ShowControls();
  }
}

void StartPlay(GameController& game) {
  game.data.eturn = false;
  PlayFloorMusic(game);
  SetHp(game, 0);
  if (!game.progress.recreate) OpenNewQuest(game);
  // SaveQuest writes whatever snapshot exists, so this floor has to be recorded first, and after
  // OpenNewQuest so that its effects are included.
  PrepareSaveQuest(game);
  SaveQuest(game);
}

}  // namespace cd::dungeon

/*
 * Shows the chosen quest with the party that will play it, and starts it. Show fills in the quest
 * and calls QuestChangeParty(0), which redraws the party and ends in OfferResident; stepping
 * between parties takes the same path. The choices live in the shared Data, as party_num and
 * use_friend_chara, while event_ and quest_loading_ are the screen's own state.
 */
#include "home/quest/quest_detail.h"

#include "data/rule_tables.h"
#include "data/save_keys.h"
#include "home/menu/gem_services.h"
#include "home/quest/quest_rules.h"
#include "home/quest/quest_start.h"
#include "home/stage/hall_tab.h"
#include "ui/list_button.h"

namespace cd::home {
namespace {

template <typename Ref>
void OpenDetail(const std::function<void(int)>& open, const std::vector<Ref>& owned, const Ref& record) {
  // Passes the record's position in owned rather than its id. Nothing opens without a callback or
  // for an empty record.
  if (open && record) open(static_cast<int>(std::ranges::find(owned, record) - owned.begin()));
}

}  // namespace

QuestDetail::QuestDetail(HomeController& home, Action back)
    : home_(home),
      data_(home.services.data),
      view_(BuildQuestDetailView(home, {.back = std::move(back),
                                        .change_party = [this](int step) { QuestChangeParty(step); },
                                        .hold_member = [this](int place) { ShowMemberDetail(place); },
                                        .toggle_resident = [this] { FriendChara(); },
                                        .resident_detail = [this] { FriendDetail(); },
                                        .start = [this] { GoQuest(); }})) {}

void QuestDetail::Show(bool event) {
  // Set first, because the redraw below reads it in OfferResident.
  event_ = event;
  const DungeonField& quest = data_.dungeon_info;
  view_.title.SetText(quest.title);
  view_.floors.SetText(std::to_string(FloorCount(quest.floor_info)));
  view_.stamina.SetText(std::to_string(quest.stamina));
  QuestChangeParty(0);
  const QuestRules rules = RulesOf(quest);
  view_.rules.SetText(rules.text);
  // The quest shown before may have left the text scrolled down.
  view_.rules.node().GetInParents<ScrollView>()->ScrollToStart();
  view_.scroll_marks.SetActive(rules.lines >= 2);
}

void QuestDetail::RedrawParty() {
  if (root().active()) QuestChangeParty(0);
}

void QuestDetail::QuestChangeParty(int step) {
  const int party_num = data_.party_num + step;
  // The party is frozen while a quest loads. Steps do not wrap: from party 0, a step of -1 changes
  // nothing.
  if (quest_loading_.running() || party_num < 0 || party_num >= kPartyCount) return;
  // Each redraw puts the resident back on standby, so the player has to choose it anew.
  data_.use_friend_chara = false;
  data_.party_num = party_num;

  view_.party_title.SetText(fmt::format("編成{}", party_num + 1));
  view_.party_dots.Select(party_num);
  const std::vector<int> party = data_.PartyIds(party_num);
  view_.leader.Show(home_.services, data_.FindCharacter(party.front()).get());
  // Index 0 is the leader, so slot 0 shows the card at index 1.
  for (int slot = 0; slot < kPartySlots; ++slot)
    view_.slots[slot].Show(home_.services.assets, data_.FindConcept(party.at(slot + 1)).get());
  OfferResident();
}

void QuestDetail::OfferResident() {
  data_.chara_story_id = data_.save().Load<int>(save_chara_story_id).value_or(0);
  // 0 stands for no visitor; event quests get none.
  const int resident = event_ ? 0 : VisitingResident(data_);
  view_.resident.SetActive(resident != 0);
  if (resident == 0) return;
  view_.resident_icon.sprite = home_.services.assets.GetSpriteFromBundle("charaicon", data_.chara_code(resident));
  ShowResidentState();

  // exchange clears the flag, so the explanation shows once each time the flag is set. The check
  // comes after the return above, so the flag waits until a resident is on view.
  if (!std::exchange(home_.hall().stage().tutorial_chara_story, false)) return;
  home_.guides.Show({Guide::Resident});
  home_.services.dialogs.ShowSystemDialog(
      {"右下のキャラボタンをタップして\n「使用」状態にすると、遊びに来ている住人をクエストで使用できます。",
       "レベルは編成中のキャラと同じになりますが、スキルはlv1のもののみが発動した状態になります。"},
      [this] { home_.guides.Hide({Guide::Resident}); }, /*raised=*/true);
}

void QuestDetail::ShowResidentState() {
  view_.resident_state.SetText(data_.use_friend_chara ? "使用" : "待機");
  view_.resident_icon.color = view_.resident_state.color = data_.use_friend_chara ? Color() : ListButton::gray_color;
}

void QuestDetail::FriendChara() {
  data_.use_friend_chara = !data_.use_friend_chara;
  ShowResidentState();
}

void QuestDetail::FriendDetail() {
  const int id = VisitingResident(data_);
  const CharacterRef leader = data_.FindCharacter(data_.PartyIds(data_.party_num).front());
  const int lv = leader ? leader->lv : 1;
  home_.character_panel().Show({.id = id,
                                .name = data_.chara_name(id),
                                .lv = lv,
                                .hp = chara_hp(id, lv, /*skill_on=*/false),
                                .atk = chara_atk(id, lv, /*skill_on=*/false),
                                .skill = SkillFlags(1)},
                               "");
}

void QuestDetail::ShowMemberDetail(int place) {
  const int id = data_.PartyIds(data_.party_num).at(place);
  if (place == 0) {
    OpenDetail(home_.CharacterDetail, data_.characters, data_.FindCharacter(id));
  } else {
    OpenDetail(home_.ConceptDetail, data_.concepts, data_.FindConcept(id));
  }
}

void QuestDetail::GoQuest() {
  if (quest_loading_.running()) return;
  // A full store may still start: with a limit of 50, 50 cards pass and 51 bring the offer.
  if (std::ssize(data_.concepts) > StorageLimit(data_)) return OfferStorage(home_);
  // Held so that running() blocks a second start and a change of party until loading ends.
  quest_loading_ = home_.Start(GoQuestLoad(home_));
}

}  // namespace cd::home

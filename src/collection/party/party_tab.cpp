#include "collection/party/party_tab.h"

#include "collection/cards/character_rows.h"
#include "collection/rules/accepted.h"
#include "data/lists.h"
#include "data/player_replies.h"
#include "engine/core/text.h"
#include "shell/story/story_numbers.h"

namespace cd::collection {
namespace {

using home::Guide;
using home::HomeTab;

constexpr int kNoCard = 0;
constexpr Area kLeaderArea{16, 118, 508, 104};
constexpr Area kSlotsArea{16, 230, 508, 96};
constexpr Area kConfirmArea{324, 336, 200, 48};
constexpr Area kListArea{12, 392, -12, 0};

}  // namespace

PartyTab::PartyTab(home::HomeController& home, SharedPanels& shared)
    : Screen(shared),
      editor_(home.AddFirstPanel(HomeTab::Weapon, "PartyEditor")),
      title_(AddTitleBar(editor_, {})),
      leader_([this] {
        Button& card =
            AddCardButton(editor_, kLeaderArea, "Leader", [this] { CharacterWeaponListSet(); }, UiSound::Decide);
        card.node().Add<LongPressButton>(
            [this] { shared_.details.CharacterDetail(data_.FindCharacter(party_chara_)); });
        return home::AddCharacterSummary(card, {8, 8, -10, -8});
      }()),
      confirm_(AddButton(editor_, kConfirmArea, "確定", [this] { WeaponConfirm(); }, {.icon = Icon::Check})),
      list_(shared, editor_, kListArea),
      chooser_(home.AddTabPanel(HomeTab::Weapon, "LeaderChooser")),
      leaders_(AddScrollList(chooser_, {12, 70, -12, 0})) {
  AddSwitches();
  AddSlots();
  list_.AddSortButton(editor_, {16, kConfirmArea.y, 200, kConfirmArea.h}, [this] { WeaponListSet(); });
  list_.on_tap = [this](const ConceptRef& card) { ConceptWeaponSelect(card->id); };
  list_.on_lock = [this] { WeaponListReload(); };
  AddTitleBar(chooser_, "キャラクター選択", [this] { SwapPanels(chooser_, editor_); });
  AddLesson();
}

void PartyTab::AddSwitches() {
  AddIconButton(
      title_, {130, 7, 60, 46}, Icon::Back, "PreviousParty", [this] { ChangeWeapon(-1); }, ButtonStyle::Quiet);
  AddIconButton(title_, {350, 7, 60, 46}, Icon::Forward, "NextParty", [this] { ChangeWeapon(1); }, ButtonStyle::Quiet);
  for (int index = 0; index < kPartyCount; ++index) {
    party_tabs_.push_back(&AddButton(editor_, {16 + index * 103, 66, 96, 44}, std::to_string(index + 1),
                                     [this, index] { ChangeWeapon(index - data_.party_num); },
                                     {.style = ButtonStyle::Secondary, .name = fmt::format("Party{}", index + 1)}));
  }
}

void PartyTab::AddSlots() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    Button& button = AddTapArea(
        editor_, {kSlotsArea.x + slot * 103, kSlotsArea.y, 96, 96}, fmt::format("Slot{}", slot),
        [this, slot] { ConceptSetWeaponSelect(slot); }, UiSound::Select);
    button.node().Add<LongPressButton>([this, slot] { list_.on_hold(data_.FindConcept(party_.at(slot))); });
    slots_.emplace_back(home::AddConceptIcon(button, {}, services_.assets),
                        AddHighlight(button, {}, theme::kCyan).node());
  }
}

void PartyTab::AddLesson() {
  Node& lesson = guides_.Bind(Guide::PartyLesson, AddGroup(editor_, "Lesson"));
  home_.AddGuide(Guide::PartySlots, lesson, kSlotsArea);
  home_.AddGuide(Guide::PartyList, lesson, {142, 396, 382, 142});
  home_.AddGuide(Guide::PartyConfirm, lesson, kConfirmArea);
  AddHint(lesson, Guide::PartyFill, guides_, "枠と概念を順に選んで、５枚セットしましょう");
}

// ---- Drawing ----

void PartyTab::LoadParty() {
  editor_.SetActive(true);
  selected_card_.reset();
  selected_slot_.reset();
  party_ = data_.PartyIds(data_.party_num);
  party_chara_ = party_.front();
  party_.erase(party_.begin());
  for (int index = 0; Button * tab : party_tabs_) SetSelected(*tab, index++ == data_.party_num);
  title_.SetText(fmt::format("編成{}", data_.party_num + 1));
  WeaponCharaSet();
}

void PartyTab::WeaponList() {
  LoadParty();
  WeaponListSet();
  if (!InLesson(TutorialStep::PartyLesson)) return;
  guides_.Hide({Guide::TabMask});
  guides_.Show({Guide::InsideTab});
  dialogs_.ShowCharaDialog("vm", {"お好きなように概念をお選びください…。"}, [this] {
    dialogs_.ShowSystemDialog({"概念は最大５枚まで持ち込むことができます。", "上部の枠のどれかを選択してください。"},
                              [this] { guides_.Show({Guide::PartySlots}); });
  });
}

void PartyTab::WeaponReSet() {
  LoadParty();
  WeaponListReload();
}

void PartyTab::WeaponCharaSet() {
  leader_.Show(services_, data_.FindCharacter(party_chara_).get());
  CheckChange();
}

void PartyTab::WeaponListSet() {
  home_.StopCommand();
  list_.Clear();
  CheckChange();
  DrawSlots();
  data_.animating = 0;
  AddRemoveEntry();
  ShowSelection();
  list_.Build([this](const ConceptCell& cell) {
    DressCell(cell);
    if (cell.new_mark.active()) cell.icon.lock.SetActive(false);
    cell.select_frame.SetActive(selected_card_ == cell.card->id);
  });
}

void PartyTab::WeaponListReload() {
  DrawSlots();
  for (const ConceptCell& cell : list_.cells()) DressCell(cell);
  ShowSelection();
}

void PartyTab::AddRemoveEntry() {
  Button& entry = AddCardButton(
      list_.content(), ConceptList::kCellArea, "Remove", [this] { ConceptWeaponSelect(kNoCard); }, UiSound::Select);
  AddIcon(AddPanel(entry, {9, 8, 100, 100}, PanelStyle::Inset), {22, 22, 56, 56}, Icon::Close, theme::kMutedText);
  AddLabel(entry, {4, 109, -4, 26}, "はずす", {.size = theme::kSmall});
  remove_frame_ = AddHighlight(entry, {}, theme::kCyan).node();
}

void PartyTab::DressCell(const ConceptCell& cell) const {
  const bool in_party = Holds(party_, cell.card->id);
  cell.ShowMarks(in_party);
  // A greyed card can still be tapped: that moves it to another slot.
  cell.SetState(!in_party, /*tappable=*/true);
  if (in_party) cell.new_mark.SetActive(false);
}

void PartyTab::DrawSlots() const {
  for (int slot = 0; slot < kPartySlots; ++slot)
    slots_[slot].icon.Show(services_.assets, data_.FindConcept(party_.at(slot)).get());
}

void PartyTab::ShowSelection() const {
  for (int slot = 0; slot < kPartySlots; ++slot) slots_[slot].select_frame.SetActive(selected_slot_ == slot);
  if (remove_frame_) remove_frame_->SetActive(selected_card_ == kNoCard);
  for (const ConceptCell& cell : list_.cells()) cell.select_frame.SetActive(selected_card_ == cell.card->id);
}

// ---- Editing ----

void PartyTab::ChangeWeapon(int delta) {
  const int target = data_.party_num + delta;
  if (InLesson(TutorialStep::PartyLesson) || target < 0 || target >= kPartyCount) return;
  const Action change = [this, target] {
    data_.party_num = target;
    WeaponReSet();
  };
  if (ChangedParty()) return AskToSave(change);
  change();
}

void PartyTab::CharacterWeaponListSet() {
  if (InLesson(TutorialStep::PartyLesson)) return;
  SwapPanels(editor_, chooser_);
  FillCharacterRows(leaders_, shared_, [this](const CharacterRef& character) { CharacterWeaponSelect(character->id); });
}

void PartyTab::CharacterWeaponSelect(int chara_id) {
  party_chara_ = chara_id;
  SwapPanels(chooser_, editor_);
  WeaponCharaSet();
}

void PartyTab::ConceptWeaponSelect(int card_id) {
  if (InLesson(TutorialStep::PartyLesson) && guides_.shown(Guide::PartyList)) {
    if (card_id == kNoCard) return;
    dialogs_.ShowSystemDialog({"概念を５枚セットしてみましょう。", "概念は長押しすることで効果詳細を確認できます。"},
                              [this] {
                                guides_.Hide({Guide::PartyList});
                                guides_.Show({Guide::PartyFill});
                              });
  }
  selected_card_ = selected_card_ == card_id ? std::nullopt : std::optional(card_id);
  if (selected_card_ && selected_slot_) return ChangeSetWeapon();
  ShowSelection();
}

void PartyTab::ConceptSetWeaponSelect(int slot) {
  if (selected_slot_ == slot) {
    selected_slot_.reset();
    return ShowSelection();
  }
  selected_slot_ = slot;
  if (selected_card_) ChangeSetWeapon();
  ShowSelection();
  if (InLesson(TutorialStep::PartyLesson) && guides_.shown(Guide::PartySlots)) {
    dialogs_.ShowSystemDialog({"下側の所持概念から持ち込みたい概念を選択してください。"}, [this] {
      guides_.Hide({Guide::PartySlots});
      guides_.Show({Guide::PartyList});
    });
  }
}

void PartyTab::ChangeSetWeapon() {
  const int card_id = std::exchange(selected_card_, std::nullopt).value();
  int& slot = party_.at(std::exchange(selected_slot_, std::nullopt).value());
  const auto held = std::ranges::find(party_, card_id);
  if (card_id != kNoCard && held != party_.end()) *held = slot;
  slot = card_id;
  WeaponListReload();
  CheckChange();
}

// ---- Saving ----

std::string PartyTab::PartyText() const { return fmt::format("{},{}", party_chara_, Join(party_)); }

void PartyTab::CheckChange() {
  const bool changed = ChangedParty();
  confirm_.SetInteractable(changed);
  if (changed && InLesson(TutorialStep::PartyLesson) && !Holds(party_, kNoCard)) {
    guides_.Hide({Guide::PartyFill});
    guides_.Show({Guide::PartyConfirm});
  }
}

void PartyTab::AskToSave(Action drop) {
  dialogs_.Ask("確認", "変更を確定しますか？", [this] { WeaponConfirm(); }, std::move(drop));
}

bool PartyTab::MayLeaveFor(HomeTab next) {
  if (party_.empty() || !ChangedParty()) return true;
  AskToSave([this, next] {
    LoadParty();
    home_.HomeSegue(next);
  });
  return false;
}

Routine PartyTab::WeaponConfirmLoad() {
  if (!co_await SaveParty()) {
    dialogs_.ErrorDialog();
    // The collection may have been replaced by now; the edits stay.
    WeaponCharaSet();
    WeaponListSet();
    co_return;
  }
  data_.parties.at(data_.party_num) = PartyText();
  const std::string message = fmt::format("編成{}を変更しました。", data_.party_num + 1);
  if (InLesson(TutorialStep::PartyLesson)) {
    data_.SaveTutorialStep(TutorialStep::Done);
    dialogs_.ShowDialog("変更完了", message, "はい", {}, [this](DialogResult) {
      data_.story_id = kLessonsOverStory;
      home_.GoScene(kStoryScene);
    });
    co_return;
  }
  dialogs_.ShowDialog("変更完了", message, "はい", {}, [](DialogResult) {});
  chooser_.SetActive(false);
  WeaponList();
}

Task<bool> PartyTab::SaveParty() {
  const Reply cards = co_await dialogs_.Exchange(data_.requests.get_concept_list());
  if (!TryRead(cards, [this](const JsonTree& json) { SettingGetConcept(data_, json); })) co_return false;
  dialogs_.check_through = true;
  const Reply characters = co_await dialogs_.Exchange(data_.requests.get_character_list());
  if (!TryRead(characters, [this](const JsonTree& json) { SettingGetCharacter(data_, json); })) co_return false;

  const auto usable = [this](int card_id) { return card_id == kNoCard || data_.FindConcept(card_id); };
  if (!data_.FindCharacter(party_chara_) || !std::ranges::all_of(party_, usable)) co_return false;
  dialogs_.check_through = true;
  const Reply saved = co_await dialogs_.Exchange(data_.requests.set_party(data_.party_num + 1, PartyText()));
  co_return Accepted(saved) && saved->Has("result");
}

}  // namespace cd::collection

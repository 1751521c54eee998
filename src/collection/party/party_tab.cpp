/*
 * Edits one party on a copy and stores it when the player confirms. LoadParty() splits the stored
 * ids into the leader, party_chara_, and the slots, party_; taps change these two, and
 * CheckChange() compares their text with the stored one to enable the confirm button. A card goes
 * into a slot once both selected_card_ and selected_slot_ are set, in either order. Saving fetches
 * the collection again before it sends the party, and switching or leaving with unsaved edits asks
 * first. During the lesson the same handlers also move the guides along.
 */
#include "collection/party/party_tab.h"

#include "collection/cards/character_rows.h"
#include "data/lists.h"
#include "data/player_replies.h"
#include "data/replies.h"
#include "engine/core/text.h"
#include "shell/story/story_numbers.h"

namespace cd::collection {
namespace {

using home::Guide;
using home::HomeTab;

// Stands for an empty slot in party_ and, as a selected card, for the entry that empties one.
// Nothing selected is nullopt instead.
constexpr int kNoCard = 0;

}  // namespace

PartyTab::PartyTab(home::HomeController& home, SharedPanels& shared)
    : Screen(shared), view_(BuildPartyView(home)), list_(shared, view_.cards) {
  view_.previous.on_click = [this] { ChangeWeapon(-1); };
  view_.next.on_click = [this] { ChangeWeapon(1); };
  // The tabs pass a distance to ChangeWeapon() and so share its checks: from index 1 to tab 4 it
  // is 3.
  for (int index = 0; index < kPartyCount; ++index)
    view_.party_tabs[index]->on_click = [this, index] { ChangeWeapon(index - data_.party_num); };
  view_.leader_button.on_click = [this] { CharacterWeaponListSet(); };
  view_.leader_button.node().Add<LongPressButton>(
      [this] { shared_.details.CharacterDetail(data_.FindCharacter(party_chara_)); });
  for (int slot = 0; slot < kPartySlots; ++slot) {
    Button& button = view_.slots[slot].button;
    button.on_click = [this, slot] { ConceptSetWeaponSelect(slot); };
    button.node().Add<LongPressButton>([this, slot] { list_.on_hold(data_.FindConcept(party_.at(slot))); });
  }
  view_.confirm.on_click = [this] { WeaponConfirm(); };
  list_.BindSortButton(view_.sort, [this] { WeaponListSet(); });
  list_.on_tap = [this](const ConceptRef& card) { ConceptWeaponSelect(card->id); };
  list_.on_lock = [this] { WeaponListReload(); };
}

// ---- Drawing ----

void PartyTab::LoadParty() {
  view_.editor.SetActive(true);
  selected_card_.reset();
  selected_slot_.reset();
  // The leader comes first: ids 7, 101, 0 and so on make party_chara_ 7 and let party_ start with
  // 101 and 0. The list must not be empty, and after the leader it needs one id for each slot, as
  // the slots are read with at().
  party_ = data_.PartyIds(data_.party_num);
  party_chara_ = party_.front();
  party_.erase(party_.begin());
  for (int index = 0; Button * tab : view_.party_tabs) SetSelected(*tab, index++ == data_.party_num);
  view_.title.SetText(fmt::format("編成{}", data_.party_num + 1));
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
  view_.leader.Show(services_, data_.FindCharacter(party_chara_).get());
  CheckChange();
}

void PartyTab::WeaponListSet() {
  home_.StopCommand();
  list_.Clear();
  CheckChange();
  DrawSlots();
  remove_frame_ = AddRemoveEntry(list_.content(), [this] { ConceptWeaponSelect(kNoCard); });
  ShowSelection();
  // The list has just been cleared when ShowSelection() runs above, so a cell gets its selection
  // frame here, as it is built.
  list_.Build([this](const ConceptCell& cell) {
    DressCell(cell);
    // Has to follow DressCell(), which turns the new mark off for a card in the party.
    if (cell.new_mark.active()) cell.icon.lock.SetActive(false);
    cell.select_frame.SetActive(selected_card_ == cell.card->id);
  });
}

// Updates the cells that are there, without the clearing and building of WeaponListSet().
void PartyTab::WeaponListReload() {
  DrawSlots();
  for (const ConceptCell& cell : list_.cells()) DressCell(cell);
  ShowSelection();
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
    view_.slots[slot].icon.Show(services_.assets, data_.FindConcept(party_.at(slot)).get());
}

void PartyTab::ShowSelection() const {
  for (int slot = 0; slot < kPartySlots; ++slot) view_.slots[slot].select_frame.SetActive(selected_slot_ == slot);
  // An empty optional does not equal 0, so this frame stays off while nothing is selected.
  if (remove_frame_) remove_frame_->SetActive(selected_card_ == kNoCard);
  for (const ConceptCell& cell : list_.cells()) cell.select_frame.SetActive(selected_card_ == cell.card->id);
}

// ---- Editing ----

void PartyTab::ChangeWeapon(int delta) {
  const int target = data_.party_num + delta;
  if (InLesson(TutorialStep::PartyLesson) || target < 0 || target >= kPartyCount) return;
  // Holds target by value, because the dialog may run it after this call has returned. party_num
  // stays as it is until then, so a save chosen in the dialog still goes to the edited party.
  const Action change = [this, target] {
    data_.party_num = target;
    WeaponReSet();
  };
  if (ChangedParty()) return AskToSave(change);
  change();
}

void PartyTab::CharacterWeaponListSet() {
  if (InLesson(TutorialStep::PartyLesson)) return;
  SwapPanels(view_.editor, view_.chooser);
  FillCharacterRows(view_.leaders, shared_,
                    [this](const CharacterRef& character) { CharacterWeaponSelect(character->id); });
}

void PartyTab::CharacterWeaponSelect(int chara_id) {
  party_chara_ = chara_id;
  SwapPanels(view_.chooser, view_.editor);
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
  // A second tap on the same entry takes the selection back.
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
  // Takes both selections and clears them. value() throws if one is missing, so the callers check
  // first.
  const int card_id = std::exchange(selected_card_, std::nullopt).value();
  int& slot = party_.at(std::exchange(selected_slot_, std::nullopt).value());
  const auto held = std::ranges::find(party_, card_id);
  // A card already in the party trades places: with 11, 12, 0, putting 11 into the second slot
  // gives 12, 11, 0. kNoCard is kept out of this, or emptying the first slot would find the 0 in
  // the third and move 11 there instead of removing it.
  if (card_id != kNoCard && held != party_.end()) *held = slot;
  slot = card_id;
  WeaponListReload();
  CheckChange();
}

// ---- Saving ----

std::string PartyTab::PartyText() const { return fmt::format("{},{}", party_chara_, Join(party_)); }

void PartyTab::CheckChange() {
  // Compared with the stored party, not with the last edit, so undoing a change by hand disables
  // the button again.
  const bool changed = ChangedParty();
  view_.confirm.SetInteractable(changed);
  if (changed && InLesson(TutorialStep::PartyLesson) && !Holds(party_, kNoCard)) {
    guides_.Hide({Guide::PartyFill});
    guides_.Show({Guide::PartyConfirm});
  }
}

void PartyTab::AskToSave(Action drop) {
  dialogs_.Ask("確認", "変更を確定しますか？", [this] { WeaponConfirm(); }, std::move(drop));
}

bool PartyTab::MayLeaveFor(HomeTab next) {
  // party_ is empty until the tab is first opened, and the comparison would take that for an edit.
  if (party_.empty() || !ChangedParty()) return true;
  AskToSave([this, next] {
    // Brings the stored party back first, so that no edit is left when HomeSegue() runs.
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
  // Has to come before WeaponList(), whose LoadParty() reads the party back from here.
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
  view_.chooser.SetActive(false);
  WeaponList();
}

Task<bool> PartyTab::SaveParty() {
  const Reply cards = co_await dialogs_.Exchange(data_.requests.get_concept_list());
  if (!TryRead(cards, [this](const JsonTree& json) { SettingGetConcept(data_, json); })) co_return false;
  dialogs_.check_through = true;
  const Reply characters = co_await dialogs_.Exchange(data_.requests.get_character_list());
  if (!TryRead(characters, [this](const JsonTree& json) { SettingGetCharacter(data_, json); })) co_return false;

  // The lists just fetched may lack a card or leader chosen earlier, and then nothing is sent. An
  // empty slot passes.
  const auto usable = [this](int card_id) { return card_id == kNoCard || data_.FindConcept(card_id); };
  if (!data_.FindCharacter(party_chara_) || !std::ranges::all_of(party_, usable)) co_return false;
  dialogs_.check_through = true;
  // Parties count from 1 in the request and from 0 here.
  const Reply saved = co_await dialogs_.Exchange(data_.requests.set_party(data_.party_num + 1, PartyText()));
  co_return IsAccepted(saved);
}

}  // namespace cd::collection

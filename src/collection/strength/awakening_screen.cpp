/*
 * Shows one concept and lets the player spend another copy of it to awaken it.
 * ConceptStrengthDetail puts the card on the sheet, ConceptMaterialList lists its copies,
 * ConceptMaterial asks for consent and ConceptAwakeLoad sends the request. After a successful
 * exchange the player's data is fetched again and the screen reopens with the new record. The card
 * on the sheet is the destination throughout, so it must be set before the materials are listed.
 */
#include "collection/strength/awakening_screen.h"

#include "data/replies.h"

namespace cd::collection {

using home::Guide;
using home::HomeTab;

AwakeningScreen::AwakeningScreen(SharedPanels& shared, Action on_back)
    : Screen(shared),
      view_(BuildAwakeningView(home_, std::move(on_back))),
      sheet_(view_.sheet, {16, 15}, home_),
      materials_(shared, view_.materials) {
  view_.awaken.on_click = [this] { ConceptMaterialList(); };
  materials_.on_tap = [this](const ConceptRef& material) { ConceptMaterial(material); };
  // A lock decides whether a copy may be used, so the list is built anew after each change.
  materials_.on_lock = [this] {
    sheet_.ShowLock();
    ConceptMaterialList();
  };
}

void AwakeningScreen::ConceptStrengthDetail(ConceptRef card) {
  SwapPanels(view_.material_panel, view_.root);
  // Reads the level before the card is moved into the sheet below.
  view_.awaken.SetInteractable(card->lv < rules::kTopConceptLevel);
  sheet_.Show(std::move(card));
}

void AwakeningScreen::ConceptMaterialList() {
  const bool lesson = InLesson(TutorialStep::AwakeningLesson);
  if (lesson) {
    guides_.Show({Guide::Choice});
    guides_.Hide({Guide::Awaken});
  }
  SwapPanels(view_.root, view_.material_panel);
  materials_.Clear();
  const ConceptRef& destination = sheet_.card();
  // The destination fails this test by its own id, so it is shown in the list but cannot be
  // picked.
  const auto usable = [&](const ConceptField& card) {
    return card.id != destination->id && !InAnyParty(data_, card) && card.locked != 1;
  };
  const auto add = [&](const ConceptRef& card) {
    const ConceptCell& cell = materials_.AddCell(card);
    cell.ShowMarks(InAnyParty(data_, *card));
    cell.SetState(usable(*card), usable(*card));
  };
  add(destination);
  AddBadge(materials_.cells().front().button, {14, 108, 90, 26}, "覚醒対象", theme::kViolet);
  for (const ConceptRef& card : data_.concepts) {
    if (card != destination && card->concept_id == destination->concept_id) add(card);
  }
  // One cell means the destination alone. Copies that are locked or in a party still count as
  // cells, so the notice stays hidden for them.
  view_.no_material.SetActive(materials_.cells().size() == 1);
  if (lesson) materials_.PointAt(usable);
}

void AwakeningScreen::ConceptMaterial(const ConceptRef& material) {
  // The action keeps the id and not the reference, which belongs to the caller and need not last
  // until the player answers.
  dialogs_.Ask("概念覚醒", "概念覚醒しますか？\n素材で使用した概念は失われます。",
               [this, id = material->id] { home_.Start(ConceptAwakeLoad(id)); });
}

Routine AwakeningScreen::ConceptAwakeLoad(int material_id) {
  // Taken before the wait, since the reload replaces the records and the new one has to be found
  // by id.
  const int destination_id = sheet_.card()->id;
  if (!IsNotRefused(co_await dialogs_.Exchange(data_.requests.concept_awake(destination_id, material_id)))) {
    dialogs_.ErrorDialog();
    co_return;
  }
  if (InLesson(TutorialStep::AwakeningLesson))
    EndLesson({"概念の覚醒数によって得られる効果は強化、詳細画面で確認できます。"});
  home_.PlayerInfoSet([this, destination_id] {
    const ConceptRef awakened = data_.FindConcept(destination_id);
    // Without the concept there is nothing to show, so the player is sent back to the Strength
    // tab.
    if (!awakened) return home_.HomeSegue(HomeTab::Strength);
    ConceptStrengthDetail(awakened);
    view_.effect.Play();
    services_.sound.PlaySE(Se::LevelUp);
  });
}

void AwakeningScreen::EndLesson(const std::vector<std::string>& last_words) {
  data_.SaveTutorialStep(TutorialStep::PartyLesson);
  guides_.Hide({Guide::InsideTab, Guide::ConceptsSubTab, Guide::PartyFill, Guide::Awaken, Guide::Choice});
  const Action lead_on = [this] {
    dialogs_.ShowCharaDialog("vm", {"さて最後に妄想世界に持ち込む概念をお選びください。"}, [this] {
      guides_.Show({Guide::WeaponTab, Guide::TabMask});
      guides_.Hide({Guide::QuestTab, Guide::StrengthTab});
    });
  };
  // With nothing to say first, the character's dialog opens at once.
  if (last_words.empty()) return lead_on();
  dialogs_.ShowSystemDialog(last_words, lead_on);
}

}  // namespace cd::collection

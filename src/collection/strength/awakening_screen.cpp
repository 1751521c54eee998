#include "collection/strength/awakening_screen.h"

#include "collection/rules/accepted.h"

namespace cd::collection {
namespace {

using home::Guide;
using home::HomeTab;

constexpr Area kAwakenArea{140, 704, 260, theme::kButtonHeight};

}  // namespace

AwakeningScreen::AwakeningScreen(SharedPanels& shared, Action on_back)
    : Screen(shared),
      root_(home_.AddTabPanel(HomeTab::Strength, "Awakening")),
      sheet_(AddPanel(root_, {16, 68, -16, 626}, PanelStyle::Card), {16, 15}, home_),
      awaken_(AddButton(root_, kAwakenArea, "覚醒する", [this] { ConceptMaterialList(); })),
      effect_(Flourish::AddTo(root_, {70, 80, 400, 300}, "覚醒!")),
      material_panel_(home_.AddTabPanel(HomeTab::Strength, "Materials")),
      no_material_(AddLabel(material_panel_, {16, 320, -16, 60}, "素材にできる同じ概念がありません",
                            {.color = theme::kMutedText})),
      materials_(shared, material_panel_, {12, 112, -12, 0}) {
  AddTitleBar(root_, "概念覚醒", [this, on_back = std::move(on_back)] {
    root_.SetActive(false);
    on_back();
  });
  home_.AddGuide(Guide::Awaken, root_, kAwakenArea);

  AddTitleBar(material_panel_, "素材選択", [this] { SwapPanels(material_panel_, root_); });
  AddLabel(material_panel_, {16, 68, -16, 36}, "素材にする概念を選んでください", {.color = theme::kMutedText});
  AddHint(material_panel_, Guide::Choice, guides_, "素材にする「手当て」を選びましょう");
  materials_.on_tap = [this](const ConceptRef& material) { ConceptMaterial(material); };
  materials_.on_lock = [this] {
    sheet_.ShowLock();
    ConceptMaterialList();
  };
}

void AwakeningScreen::ConceptStrengthDetail(ConceptRef card) {
  SwapPanels(material_panel_, root_);
  awaken_.SetInteractable(card->lv < kMaxConceptLevel);
  sheet_.Show(std::move(card));
}

void AwakeningScreen::ConceptMaterialList() {
  const bool lesson = InLesson(TutorialStep::AwakeningLesson);
  if (lesson) {
    guides_.Show({Guide::Choice});
    guides_.Hide({Guide::Awaken});
  }
  SwapPanels(root_, material_panel_);
  materials_.Clear();
  const ConceptRef& destination = sheet_.card();
  const auto add = [&](const ConceptRef& card) {
    const bool in_party = InAnyParty(data_, *card);
    const bool usable = card != destination && !in_party && card->locked != 1;
    const ConceptCell& cell = materials_.AddCell(card);
    cell.ShowMarks(in_party);
    cell.SetState(usable, usable);
  };
  add(destination);
  AddBadge(materials_.cells().front().button, {14, 108, 90, 26}, "覚醒対象", theme::kViolet);
  for (const ConceptRef& card : data_.concepts) {
    if (card != destination && card->concept_id == destination->concept_id) add(card);
  }
  no_material_.node().SetActive(materials_.cells().size() == 1);
  if (lesson) materials_.PointAt([&](const ConceptField& card) { return card.id != destination->id; });
}

void AwakeningScreen::ConceptMaterial(const ConceptRef& material) {
  dialogs_.Ask("概念覚醒", "概念覚醒しますか？\n素材で使用した概念は失われます。",
               [this, id = material->id] { home_.Start(ConceptAwakeLoad(id)); });
}

Routine AwakeningScreen::ConceptAwakeLoad(int material_id) {
  const int destination_id = sheet_.card()->id;
  if (!Accepted(co_await dialogs_.Exchange(data_.requests.concept_awake(destination_id, material_id)))) {
    dialogs_.ErrorDialog();
    co_return;
  }
  if (InLesson(TutorialStep::AwakeningLesson))
    EndLesson({"概念の覚醒数によって得られる効果は強化、詳細画面で確認できます。"});
  home_.PlayerInfoSet([this, destination_id] {
    const ConceptRef awakened = data_.FindConcept(destination_id);
    if (!awakened) return home_.HomeSegue(HomeTab::Strength);
    ConceptStrengthDetail(awakened);
    effect_.Play();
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
  if (last_words.empty()) return lead_on();
  dialogs_.ShowSystemDialog(last_words, lead_on);
}

}  // namespace cd::collection

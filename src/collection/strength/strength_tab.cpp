#include "collection/strength/strength_tab.h"

#include "collection/cards/character_rows.h"
#include "data/lists.h"

namespace cd::collection {
namespace {

using home::Guide;

/// "手当て", which the tutorial has the player awaken.
constexpr int kLessonConcept = 4;
constexpr Area kCharactersTabArea{16, 68, 250, 48};
constexpr Area kConceptsTabArea{274, 68, 250, 48};

}  // namespace

StrengthTab::StrengthTab(home::HomeController& home, SharedPanels& shared)
    : Screen(shared),
      lists_(home.AddFirstPanel(home::HomeTab::Strength, "StrengthLists")),
      characters_tab_(AddButton(lists_, kCharactersTabArea, "キャラクター", [this] { CharacterStrengthList(); },
                                {.icon = Icon::Account, .name = "CharactersTab"})),
      concepts_tab_(AddButton(lists_, kConceptsTabArea, "概念", [this] { ConceptStrengthList(); },
                              {.icon = Icon::Cards, .name = "ConceptsTab"})),
      characters_(AddScrollList(lists_, {12, 124, -12, 0})),
      concept_panel_(AddGroup(lists_, "Concepts", {0, 124, 0, 0})),
      owned_count_(AddLabel(concept_panel_, {240, 0, -20, 48}, {}, {.align = Align::Right})),
      concepts_(shared, concept_panel_, {12, 54, -12, 0}),
      level_up_(shared, [this] { LeaveCharacter(); }),
      awakening_(shared, [this] { ConceptStrengthReload(); }) {
  AddTitleBar(lists_, "強化");
  concepts_.AddSortButton(concept_panel_, {16, 0, 200, 48}, [this] { ConceptStrengthListSet(); });
  concepts_.on_tap = [this](const ConceptRef& card) { OpenConcept(card); };

  // Each lesson leaves only the way on open.
  guides_.Bind(Guide::List, AddTapArea(lists_, {0, 60, 0, 62}, "SubTabCover").node());
  guides_.Bind(Guide::ConceptsSubTab, AddTapArea(lists_, {0, 122, 0, 0}, "ListCover").node());
  home.AddGuide(Guide::ConceptsSubTab, lists_, kConceptsTabArea);
}

void StrengthTab::Strength() {
  CharacterStrengthList();
  if (InLesson(TutorialStep::LevelUpLesson)) {
    guides_.Hide({Guide::TabMask});
    dialogs_.ShowSystemDialog(
        {"ソウルを消費しキャラクターのレベルを上げることができます。", "「ゲスト」のレベルを上げましょう。"},
        [this] { guides_.Show({Guide::InsideTab, Guide::List}); });
  } else if (InLesson(TutorialStep::AwakeningLesson)) {
    guides_.Hide({Guide::TabMask});
    guides_.Show({Guide::InsideTab, Guide::ConceptsSubTab});
  }
}

void StrengthTab::ShowSubTab(bool concepts) {
  characters_.node().SetActive(!concepts);
  concept_panel_.SetActive(concepts);
  SetSelected(characters_tab_, !concepts);
  SetSelected(concepts_tab_, concepts);
}

void StrengthTab::CharacterStrengthList() {
  home_.StopCommand();
  ShowSubTab(/*concepts=*/false);
  CharacterStrengthListSet();
}

void StrengthTab::CharacterStrengthListSet() {
  lists_.SetActive(true);
  FillCharacterRows(characters_, shared_, [this](const CharacterRef& character) { OpenCharacter(character); });
  if (InLesson(TutorialStep::LevelUpLesson)) PointAtRow(characters_, CharacterRowName(kGuestCharaId), services_.assets);
}

void StrengthTab::OpenCharacter(const CharacterRef& character) {
  if (InLesson(TutorialStep::LevelUpLesson)) {
    if (character->id != kGuestCharaId) return;
    guides_.Hide({Guide::List});
  }
  lists_.SetActive(false);
  level_up_.CharacterStrengthDetail(character);
}

void StrengthTab::LeaveCharacter() {
  CharacterStrengthListSet();
  if (InLesson(TutorialStep::LevelUpLesson)) guides_.Show({Guide::List});
}

void StrengthTab::ConceptStrengthList() {
  ShowSubTab(/*concepts=*/true);
  ConceptStrengthListSet();
  if (!InLesson(TutorialStep::AwakeningLesson)) return;
  if (std::ranges::count(data_.concepts, kLessonConcept, &ConceptField::concept_id) < 2) return awakening_.EndLesson();
  guides_.Hide({Guide::ConceptsSubTab});
  dialogs_.ShowSystemDialog(
      {"同じ概念同士を組み合わせることで覚醒させることができます。",
       "覚醒させることで使用回数の増加や効果が変化します。", "ダンジョンで入手した概念「手当て」を覚醒しましょう。"},
      [this] { guides_.Show({Guide::List}); });
}

void StrengthTab::ConceptStrengthListSet() {
  home_.StopCommand();
  owned_count_.SetText(OwnedCountText(data_));
  concepts_.Clear();
  concepts_.Build([this](const ConceptCell& cell) { cell.ShowMarks(InAnyParty(data_, *cell.card)); },
                  [this] {
                    if (InLesson(TutorialStep::AwakeningLesson))
                      concepts_.PointAt([](const ConceptField& card) { return card.concept_id == kLessonConcept; });
                  });
}

void StrengthTab::ConceptStrengthReload() {
  lists_.SetActive(true);
  if (InLesson(TutorialStep::AwakeningLesson)) guides_.Show({Guide::List});
  const auto current = [this](const ConceptCell& cell) { return Holds(data_.concepts, cell.card); };
  // An awakening reloads the collection, and the cells then hold records that are no longer in it.
  if (concepts_.cells().size() != data_.concepts.size() || !std::ranges::all_of(concepts_.cells(), current))
    return ConceptStrengthListSet();
  for (const ConceptCell& cell : concepts_.cells()) cell.ShowMarks(InAnyParty(data_, *cell.card));
}

void StrengthTab::OpenConcept(const ConceptRef& card) {
  if (InLesson(TutorialStep::AwakeningLesson)) {
    if (card->concept_id != kLessonConcept) return;
    guides_.Hide({Guide::List});
    guides_.Show({Guide::Awaken});
  }
  lists_.SetActive(false);
  awakening_.ConceptStrengthDetail(card);
}

}  // namespace cd::collection

/*
 * Switches between the list of characters and the list of concepts, and opens the screen on which
 * the tapped one is grown. Opening an entry hides the lists, and the screen's back action returns
 * here through LeaveCharacter or ConceptStrengthReload, which show them again. The tutorial runs
 * through the same methods: each checks the current lesson, shows or hides the guides for its
 * step, and ignores taps on entries the lesson does not want.
 */
#include "collection/strength/strength_tab.h"

#include "collection/cards/character_rows.h"
#include "data/lists.h"

namespace cd::collection {
namespace {

using home::Guide;

/// "手当て", which the tutorial has the player awaken.
constexpr int kLessonConcept = 4;

}  // namespace

// The members are built in the order of their declaration, and the concept list needs the view.
// The callbacks capture this, so the tab must stay where it was constructed.
StrengthTab::StrengthTab(home::HomeController& home, SharedPanels& shared)
    : Screen(shared),
      view_(BuildStrengthListsView(home)),
      concepts_(shared, view_.concepts),
      level_up_(shared, [this] { LeaveCharacter(); }),
      awakening_(shared, [this] { ConceptStrengthReload(); }) {
  view_.characters_tab.on_click = [this] { CharacterStrengthList(); };
  view_.concepts_tab.on_click = [this] { ConceptStrengthList(); };
  concepts_.BindSortButton(view_.sort, [this] { ConceptStrengthListSet(); });
  concepts_.on_tap = [this](const ConceptRef& card) { OpenConcept(card); };
}

void StrengthTab::Strength() {
  // The characters come first even in the awakening lesson, whose guide then leads to the other
  // sub-tab.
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
  view_.characters.node().SetActive(!concepts);
  view_.concept_panel.SetActive(concepts);
  SetSelected(view_.characters_tab, !concepts);
  SetSelected(view_.concepts_tab, concepts);
}

void StrengthTab::CharacterStrengthList() {
  home_.StopCommand();
  ShowSubTab(/*concepts=*/false);
  CharacterStrengthListSet();
}

void StrengthTab::CharacterStrengthListSet() {
  view_.root.SetActive(true);
  FillCharacterRows(view_.characters, shared_, [this](const CharacterRef& character) { OpenCharacter(character); });
  // Done after the rows are filled, because the row is looked up by its name.
  if (InLesson(TutorialStep::LevelUpLesson))
    PointAtRow(view_.characters, CharacterRowName(kGuestCharaId), services_.assets);
}

void StrengthTab::OpenCharacter(const CharacterRef& character) {
  if (InLesson(TutorialStep::LevelUpLesson)) {
    // In the lesson a tap on another character does nothing, and the list's guide stays up.
    if (character->id != kGuestCharaId) return;
    guides_.Hide({Guide::List});
  }
  view_.root.SetActive(false);
  level_up_.CharacterStrengthDetail(character);
}

void StrengthTab::LeaveCharacter() {
  // The rows are filled anew, as a level may have been bought. The guide hidden on opening returns
  // only if the lesson is still unfinished.
  CharacterStrengthListSet();
  if (InLesson(TutorialStep::LevelUpLesson)) guides_.Show({Guide::List});
}

void StrengthTab::ConceptStrengthList() {
  ShowSubTab(/*concepts=*/true);
  ConceptStrengthListSet();
  if (!InLesson(TutorialStep::AwakeningLesson)) return;
  // Awakening takes two copies, the card and its material. With fewer the lesson cannot be played,
  // so it is ended at once and the tutorial moves on to the party.
  if (std::ranges::count(data_.concepts, kLessonConcept, &ConceptField::concept_id) < 2) return awakening_.EndLesson();
  guides_.Hide({Guide::ConceptsSubTab});
  dialogs_.ShowSystemDialog(
      {"同じ概念同士を組み合わせることで覚醒させることができます。",
       "覚醒させることで使用回数の増加や効果が変化します。", "ダンジョンで入手した概念「手当て」を覚醒しましょう。"},
      [this] { guides_.Show({Guide::List}); });
}

void StrengthTab::ConceptStrengthListSet() {
  home_.StopCommand();
  view_.owned_count.SetText(OwnedCountText(data_));
  concepts_.Clear();
  // The first callback dresses each cell with its marks; the second points the lesson's hand at a
  // suitable card.
  concepts_.Build([this](const ConceptCell& cell) { cell.ShowMarks(InAnyParty(data_, *cell.card)); },
                  [this] {
                    if (InLesson(TutorialStep::AwakeningLesson))
                      concepts_.PointAt([](const ConceptField& card) { return card.concept_id == kLessonConcept; });
                  });
}

void StrengthTab::ConceptStrengthReload() {
  view_.root.SetActive(true);
  if (InLesson(TutorialStep::AwakeningLesson)) guides_.Show({Guide::List});
  // Comparing the sizes as well catches a concept that was added, which a look at the old cells
  // alone would miss.
  const auto current = [this](const ConceptCell& cell) { return Holds(data_.concepts, cell.card); };
  // An awakening reloads the collection, and the cells then hold records that are no longer in it.
  if (concepts_.cells().size() != data_.concepts.size() || !std::ranges::all_of(concepts_.cells(), current))
    return ConceptStrengthListSet();
  // The same records are still there, so the cells are kept and only their marks are renewed.
  for (const ConceptCell& cell : concepts_.cells()) cell.ShowMarks(InAnyParty(data_, *cell.card));
}

void StrengthTab::OpenConcept(const ConceptRef& card) {
  if (InLesson(TutorialStep::AwakeningLesson)) {
    if (card->concept_id != kLessonConcept) return;
    guides_.Hide({Guide::List});
    // The guide passes from the list to the awaken button, which hides it in turn when the
    // materials open.
    guides_.Show({Guide::Awaken});
  }
  view_.root.SetActive(false);
  awakening_.ConceptStrengthDetail(card);
}

}  // namespace cd::collection

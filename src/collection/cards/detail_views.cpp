/*
 * Runs a single concept modal that is reused for each card, with an enlarged picture over it and
 * stepping through a sequence. ConceptDetail stores the sequence and fills the sheet; swipes and
 * the two arrows then look up the shown card in that sequence and show its neighbour. Characters
 * go to the home controller's own panel instead.
 */
#include "collection/cards/detail_views.h"

#include "home/widgets/character_panel.h"
#include "ui/gestures.h"

namespace cd::collection {

DetailViews::DetailViews(home::HomeController& home)
    : home_(home),
      modal_(AddModal(home.modal_layer(), "ConceptDetail", {520, 704}, "概念詳細", [this] { ConceptDetailBack(); })),
      sheet_(modal_.panel, {22, 84}, home),
      stepper_(AddGroup(modal_.panel, "Stepper", {0, 14, 0, 44})),
      expanded_(AddDim(modal_.root, "ExpandedCard", 0.88f)),
      large_card_(home::AddConceptCard(expanded_, {20, 130, 500, 700}, home.services.assets)) {
  AddTapArea(sheet_.picture().art, {}, "Expand", [this] { ConceptExpand(); }, UiSound::Decide);
  AddLabel(expanded_, {0, 836, 0, 32}, "タップで戻る", {.color = theme::kMutedText, .outlined = true});
  AddTapArea(expanded_, {}, "Shrink", [this] { expanded_.SetActive(false); }, UiSound::Cancel);
  expanded_.SetActive(false);

  const Action previous = [this] { ConceptDetailSwipe(-1); };
  const Action next = [this] { ConceptDetailSwipe(1); };
  stepper_.Add<Swipe>().SetCall(next, previous);
  // The arrows are silent because ConceptDetailSwipe plays the sound itself, for swipes and arrows
  // alike.
  AddIconButton(stepper_, {110, 0, 60, 0}, Icon::Back, "Previous", previous, ButtonStyle::Quiet, UiSound::None);
  AddIconButton(stepper_, {350, 0, 60, 0}, Icon::Forward, "Next", next, ButtonStyle::Quiet, UiSound::None);
}

// A null card does nothing, nor does a call before the tutorial is done, except in the party
// lesson. The callback and the sequence are replaced on each opening, so nothing is left over from
// the previous caller.
void DetailViews::ConceptDetail(ConceptRef card, Action on_lock, std::vector<ConceptRef> sequence) {
  const TutorialStep step = home_.services.data.tutorial_step();
  if (!card || (step < TutorialStep::Done && step != TutorialStep::PartyLesson)) return;
  home_.guides.Set(home::Guide::PartyLesson, false);
  sequence_ = std::move(sequence);
  // Without a sequence the stepper is hidden; ConceptDetailSwipe takes a remainder by the count,
  // which must not be 0.
  stepper_.SetActive(!sequence_.empty());
  modal_.root.SetActive(true);
  sheet_.on_lock = std::move(on_lock);
  sheet_.Show(std::move(card));
}

void DetailViews::CharacterDetail(const CharacterRef& character) {
  if (character && home_.services.data.tutorial_step() >= TutorialStep::Done)
    home_.character_panel().Show(*character, /*unlearned=*/{});
}

void DetailViews::ConceptExpand() {
  expanded_.SetActive(true);
  large_card_.Show(home_.services.assets, sheet_.card()->concept_id, sheet_.card()->mp);
}

void DetailViews::ConceptDetailBack() {
  modal_.root.SetActive(false);
  home_.guides.Set(home::Guide::PartyLesson, true);
}

void DetailViews::ConceptDetailSwipe(int step) {
  if (expanded_.active()) return;
  home_.services.sound.PlaySE(Se::Select);
  const auto count = std::ssize(sequence_);
  const auto position = std::ranges::find(sequence_, sheet_.card()) - sequence_.begin();
  // Adding the count keeps the remainder from going negative. Of 5 cards, stepping back from
  // position 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 % 5 = 0.
  sheet_.Show(sequence_[(position + step + count) % count]);
}

}  // namespace cd::collection

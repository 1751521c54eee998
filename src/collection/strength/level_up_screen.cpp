/*
 * Lets the player choose a number of levels, previews the result and its cost, and buys them on
 * confirmation. The pending count level_up_ drives everything: LevelUp changes it within what the
 * souls allow, and ShowPreview redraws from it. LevelUpConfirmLoad sends the cost to the server
 * and changes the local record and souls only after a reply that is not refused.
 * CharacterStrengthDetail must come first, as the other methods read the character it stores.
 */
#include "collection/strength/level_up_screen.h"

#include "collection/cards/character_rows.h"
#include "collection/rules/prices.h"
#include "data/replies.h"

namespace cd::collection {
namespace {

using home::Guide;

constexpr Color kPending{1, 0, 0};

}  // namespace

LevelUpScreen::LevelUpScreen(SharedPanels& shared, Action on_back)
    : Screen(shared), view_(BuildLevelUpView(home_, std::move(on_back))) {
  view_.minus.on_click = [this] { LevelUp(-1); };
  view_.plus.on_click = [this] { LevelUp(1); };
  // The step is the distance to the limit: with 7 levels affordable and 2 pending it is 5, and at
  // the limit it is 0.
  view_.most.on_click = [this] { LevelUp(affordable() - level_up_); };
  view_.confirm.on_click = [this] { home_.Start(LevelUpConfirmLoad()); };
}

void LevelUpScreen::CharacterStrengthDetail(CharacterRef character) {
  character_ = std::move(character);
  // Pending levels belong to one visit, so each opening starts from none, also the one after a
  // purchase.
  level_up_ = 0;
  view_.root.SetActive(true);
  view_.summary.Show(services_, character_.get());
  view_.summary.level.SetText(LevelText(character_->lv));
  view_.level_now.SetText(fmt::format("Lv.{}", character_->lv));
  view_.skills.Clear();
  home::AddSkillRows(view_.skills.content(), data_, *character_, /*unlearned=*/{});
  ShowPreview();
}

int LevelUpScreen::affordable() const { return AffordableLevels(character_->lv, data_.soul); }

void LevelUpScreen::LevelUp(int step) {
  // A step out of range is dropped whole, not shortened. The upper limit covers both the souls and
  // the maximum level.
  if (level_up_ + step < 0 || level_up_ + step > affordable()) return;
  level_up_ += step;
  ShowPreview();
}

void LevelUpScreen::ShowPreview() {
  const bool pending = level_up_ != 0;
  const int target = character_->lv + level_up_;
  view_.hp_after.SetText(pending ? fmt::format("→{}", chara_hp(character_->id, target, true)) : "");
  view_.atk_after.SetText(pending ? fmt::format("→{}", chara_atk(character_->id, target, true)) : "");
  view_.level_after.SetText(fmt::format("Lv.{}", target));
  // At the maximum there is no next level, so next_exp is not asked for one.
  view_.next_cost.SetText(target >= rules::kMaxLevel ? "Max" : std::to_string(next_exp(target + 1)));
  view_.souls.SetText(std::to_string(data_.soul));
  view_.souls_left.SetText(std::to_string(data_.soul - LevelCost(character_->lv, level_up_)));
  for (Text* text : {&view_.level_arrow, &view_.level_after, &view_.souls_arrow, &view_.souls_left})
    text->color = pending ? kPending : Color();
  view_.confirm.SetInteractable(pending);
  CheckLevelPlusMinus();
}

void LevelUpScreen::CheckLevelPlusMinus() {
  view_.minus.SetInteractable(level_up_ != 0);
  view_.plus.SetInteractable(level_up_ < affordable());
  if (!InLesson(TutorialStep::LevelUpLesson)) return;
  // The hand moves from plus to confirm once a level is pending, and back again if the player
  // takes it away.
  guides_.Set(Guide::LevelPlus, level_up_ == 0);
  guides_.Set(Guide::LevelConfirm, level_up_ != 0);
}

Routine LevelUpScreen::LevelUpConfirmLoad() {
  // Worked out from the old level, which the lines after the reply overwrite.
  const std::int64_t cost = LevelCost(character_->lv, level_up_);
  if (!IsNotRefused(co_await dialogs_.Exchange(data_.requests.character_levelup(character_->id, cost, 0, 0)))) {
    dialogs_.ErrorDialog();
    co_return;
  }
  data_.soul -= cost;
  // The level goes up first, because health, attack and skills are all derived from it.
  character_->lv += level_up_;
  character_->hp = chara_hp(character_->id, character_->lv, true);
  character_->atk = chara_atk(character_->id, character_->lv, true);
  character_->skill = SkillFlags(character_->lv);
  view_.effect.Play();
  services_.sound.PlaySE(Se::LevelUp);
  // Follows the deduction of the souls, since the preview reads what is left and what it can still
  // buy.
  CharacterStrengthDetail(character_);
  home_.SetStatus();
  // Has to come after the redraw above, which turns the plus guide on again while the level-up
  // lesson lasts.
  if (InLesson(TutorialStep::LevelUpLesson)) EndLesson();
}

void LevelUpScreen::EndLesson() {
  guides_.Hide({Guide::LevelPlus, Guide::LevelConfirm});
  // Saved before the dialog opens; the guides that lead to the next lesson appear only when it has
  // been read.
  data_.SaveTutorialStep(TutorialStep::AwakeningLesson);
  dialogs_.ShowSystemDialog({"キャラクターは一定レベル毎にキャラ固有スキルを習得します。",
                             "習得スキルは強化、詳細画面にて確認できます。", "続いて概念を強化しましょう。"},
                            [this] {
                              guides_.Hide({Guide::WeaponTab, Guide::QuestTab, Guide::InsideTab});
                              guides_.Show({Guide::StrengthTab, Guide::TabMask});
                            });
}

}  // namespace cd::collection

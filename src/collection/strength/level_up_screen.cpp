#include "collection/strength/level_up_screen.h"

#include "collection/cards/character_rows.h"
#include "collection/rules/accepted.h"
#include "collection/rules/prices.h"

namespace cd::collection {
namespace {

using home::Guide;

constexpr Color kPending{1, 0, 0};
constexpr TextStyle kGain{.font = Font::Bold, .color = theme::kPaleGold};
constexpr TextStyle kLevel{.size = 26, .font = Font::Bold};
constexpr Area kPlusArea{352, 14, 56, 56};
constexpr Area kConfirmArea{140, 700, 260, theme::kButtonHeight};

}  // namespace

LevelUpScreen::LevelUpScreen(SharedPanels& shared, Action on_back)
    : Screen(shared),
      root_(home_.AddTabPanel(home::HomeTab::Strength, "LevelUp")),
      sheet_(AddPanel(root_, {16, 70, -16, 148}, PanelStyle::Card)),
      summary_(home::AddCharacterSummary(sheet_, {12, 12, -12, 112})),
      hp_after_(AddLabel(sheet_, {136, 110, 176, 30}, {}, kGain)),
      atk_after_(AddLabel(sheet_, {320, 110, 176, 30}, {}, kGain)),
      skills_(AddScrollList(root_, {16, 256, -16, 236}, 6)),
      preview_(AddPanel(root_, {16, 502, -16, 184}, PanelStyle::Card)),
      level_now_(AddLabel(preview_, {84, 14, 110, 56}, {}, kLevel)),
      level_arrow_(AddLabel(preview_, {194, 14, 36, 56}, "→", kLevel)),
      level_after_(AddLabel(preview_, {230, 14, 110, 56}, {}, kLevel)),
      next_cost_(AddField(preview_, {16, 82, -16, 40}, "次のレベルに必要なソウル")),
      souls_(AddField(preview_, {16, 130, 280, 40}, "所持ソウル")),
      souls_arrow_(AddLabel(preview_, {298, 130, 36, 40}, "→", {.font = Font::Bold})),
      souls_left_(AddField(preview_, {336, 130, -16, 40}, {})),
      minus_(AddIconButton(preview_, {16, 14, 56, 56}, Icon::Minus, "Minus", [this] { LevelUp(-1); })),
      plus_(AddIconButton(preview_, kPlusArea, Icon::Plus, "Plus", [this] { LevelUp(1); })),
      confirm_(AddButton(root_, kConfirmArea, "強化する", [this] { home_.Start(LevelUpConfirmLoad()); })),
      effect_(Flourish::AddTo(root_, {70, 60, 400, 300}, "LEVEL UP!")) {
  AddTitleBar(root_, "キャラクター強化", [this, on_back = std::move(on_back)] {
    root_.SetActive(false);
    on_back();
  });
  AddSection(root_, {20, 224, -20, 28}, "スキル");
  AddButton(preview_, {418, 16, 74, 52}, "最大", [this] { LevelUp(affordable() - level_up_); },
            {.style = ButtonStyle::Secondary});
  home_.AddGuide(Guide::LevelPlus, preview_, kPlusArea);
  home_.AddGuide(Guide::LevelConfirm, root_, kConfirmArea);
}

void LevelUpScreen::CharacterStrengthDetail(CharacterRef character) {
  character_ = std::move(character);
  level_up_ = 0;
  root_.SetActive(true);
  summary_.Show(services_, character_.get());
  summary_.level.SetText(LevelText(character_->lv));
  level_now_.SetText(fmt::format("Lv.{}", character_->lv));
  skills_.Clear();
  home::AddSkillRows(skills_.content(), data_, *character_, /*unlearned=*/{});
  ShowPreview();
}

int LevelUpScreen::affordable() const { return AffordableLevels(character_->lv, data_.soul); }

void LevelUpScreen::LevelUp(int step) {
  if (level_up_ + step < 0 || level_up_ + step > affordable()) return;
  level_up_ += step;
  ShowPreview();
}

void LevelUpScreen::ShowPreview() {
  const bool pending = level_up_ != 0;
  const int target = character_->lv + level_up_;
  hp_after_.SetText(pending ? fmt::format("→{}", chara_hp(character_->id, target, true)) : "");
  atk_after_.SetText(pending ? fmt::format("→{}", chara_atk(character_->id, target, true)) : "");
  level_after_.SetText(fmt::format("Lv.{}", target));
  next_cost_.SetText(target >= kMaxCharaLevel ? "Max" : std::to_string(next_exp(target + 1)));
  souls_.SetText(std::to_string(data_.soul));
  souls_left_.SetText(std::to_string(data_.soul - LevelCost(character_->lv, level_up_)));
  for (Text* text : {&level_arrow_, &level_after_, &souls_arrow_, &souls_left_})
    text->color = pending ? kPending : Color();
  confirm_.SetInteractable(pending);
  CheckLevelPlusMinus();
}

void LevelUpScreen::CheckLevelPlusMinus() {
  minus_.SetInteractable(level_up_ != 0);
  plus_.SetInteractable(level_up_ < affordable());
  if (!InLesson(TutorialStep::LevelUpLesson)) return;
  guides_.Set(Guide::LevelPlus, level_up_ == 0);
  guides_.Set(Guide::LevelConfirm, level_up_ != 0);
}

Routine LevelUpScreen::LevelUpConfirmLoad() {
  const std::int64_t cost = LevelCost(character_->lv, level_up_);
  if (!Accepted(co_await dialogs_.Exchange(data_.requests.character_levelup(character_->id, cost, 0, 0)))) {
    dialogs_.ErrorDialog();
    co_return;
  }
  data_.soul -= cost;
  character_->lv += level_up_;
  character_->hp = chara_hp(character_->id, character_->lv, true);
  character_->atk = chara_atk(character_->id, character_->lv, true);
  character_->skill = SkillFlags(character_->lv);
  effect_.Play();
  services_.sound.PlaySE(Se::LevelUp);
  CharacterStrengthDetail(character_);
  home_.SetStatus();
  if (InLesson(TutorialStep::LevelUpLesson)) EndLesson();
}

void LevelUpScreen::EndLesson() {
  guides_.Hide({Guide::LevelPlus, Guide::LevelConfirm});
  data_.SaveTutorialStep(TutorialStep::AwakeningLesson);
  dialogs_.ShowSystemDialog({"キャラクターは一定レベル毎にキャラ固有スキルを習得します。",
                             "習得スキルは強化、詳細画面にて確認できます。", "続いて概念を強化しましょう。"},
                            [this] {
                              guides_.Hide({Guide::WeaponTab, Guide::QuestTab, Guide::InsideTab});
                              guides_.Show({Guide::StrengthTab, Guide::TabMask});
                            });
}

}  // namespace cd::collection

/*
 * Runs the bonus from the opening to the closing curtain. Present builds the view, on which the
 * other methods depend, and sets the free spin that Turn applies frame by frame. The stop button
 * starts RouletteLoad, which slows the wheel, guides it to the granted prize and shows the panel,
 * whose button starts RouletteFinishLoad. Free spin and tweens both write the angle through
 * SetAngle, so they must take turns.
 */
#include "home/bonus/login_roulette.h"

#include "home/bonus/wheel.h"
#include "shell/stage.h"

namespace cd::home {
namespace {

constexpr float kOpeningSeconds = 3.0f;
constexpr float kFreeSpin = 2.5f;
constexpr float kSpinAtTap = 2.0f;
constexpr float kSlowestSpin = 0.4f;
constexpr float kGuidedDegreesPerSecond = 90;

}  // namespace

Routine LoginRoulette::Present(int gems) {
  login_gem_ = gems;
  view_.emplace(BuildRouletteView(home_, [this] { TapRoulette(); }, [this] { RouletteFinish(); }));
  home_.services.sound.PlayVoice("vm_serif01");
  PlayState(view_->keeper, "Tenbin");
  co_await Seconds(kOpeningSeconds);
  home_.services.sound.PlayBGM(Bgm::Bonus);
  roulette_ = kFreeSpin;
  view_->stop.node().SetActive(true);
}

void LoginRoulette::Turn(float seconds) {
  // Speed is in turns a second: 2.5 over 0.02 s adds 18 degrees. At 0 the angle is left to the
  // tweens.
  if (roulette_ > 0) SetAngle(angle_ + seconds * 360 * roulette_);
}

Routine LoginRoulette::RouletteLoad() {
  Services& services = home_.services;
  // Hidden first, so that a second tap cannot start this routine again while it runs.
  view_->stop.node().SetActive(false);
  co_await TweenFloat(home_, kSpinAtTap, kSlowestSpin, services.engine.random().Float(2, 4),
                      [this](float speed) { roulette_ = speed; });
  // Ends the free spin before the guided turn, or Turn would keep adding to the angle that the
  // tween sets.
  roulette_ = 0;

  const float target = SectorAngle(login_gem_);
  // From 100 to a target of 250 this is 250 - 100 - 30 = 120 degrees, taken in 1.33 s; the creep
  // covers the last 30.
  const float roulette_move = GuidedTurn(angle_, target);
  co_await TurnBy(roulette_move, roulette_move / kGuidedDegreesPerSecond);
  co_await TurnBy(kFinalCreep, 1.0f);
  // Removes the rounding left by the tweens and the wrap.
  SetAngle(target);
  co_await Seconds(0.5f);

  services.sound.StopBGM();
  services.sound.PlaySE(Se::Roulette);
  view_->spin.SetActive(false);
  services.data.free_gem += login_gem_;
  home_.SetStatus();
  view_->prize_text.SetText(fmt::format("スカルジェム × {}", login_gem_));
  view_->prize.SetActive(true);
  PlayState(view_->keeper, "Reaction02");
}

Routine LoginRoulette::RouletteFinishLoad() {
  // The switch would otherwise stop this very routine.
  home_.homesegue_loading = true;
  home_.HomeSegue(HomeTab::Home);
  view_->prize.SetActive(false);
  co_await DrawCurtains(0, 1, 0.5f);
  // The room and its picture go while the curtains are closed, so their disappearance is not seen.
  view_->scenery.SetActive(false);
  view_->room.SetActive(false);
  co_await DrawCurtains(1, 0, 0.8f).SetDelay(0.2f);
  view_->layer.SetActive(false);
}

// Reads angle_ when called, so a second turn must be created after the first has ended.
Tween LoginRoulette::TurnBy(float degrees, float seconds) {
  return TweenFloat(home_, angle_, angle_ + degrees, seconds, [this](float angle) { SetAngle(angle); })
      .SetEase(Ease::Linear);
}

Tween LoginRoulette::DrawCurtains(float from, float to, float seconds) {
  const auto place = [this](float closed) {
    // On a screen 540 wide, open (0) puts the centres 405 from the middle, just outside; closed
    // (1) puts them at 135, where the two halves meet.
    const float x = kDesignSize.x * (0.75f - closed / 2);
    view_->curtains[0]->SetLocalPosition({-x, 0, 0});
    view_->curtains[1]->SetLocalPosition({x, 0, 0});
  };
  return TweenFloat(home_, from, to, seconds, place).SetEase(Ease::InOutSine);
}

void LoginRoulette::SetAngle(float degrees) {
  angle_ = std::fmod(degrees, 360.0f);
  view_->wheel.SetLocalEuler(WheelEuler(angle_));
}

}  // namespace cd::home

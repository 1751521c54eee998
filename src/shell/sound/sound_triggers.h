// Components that play a sound for their node: when it is shown, or when it is clicked.
#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "shell/sound/sound_manager.h"

namespace cd {

/// Plays each time its node is shown, after `delay` seconds of game time.
class ActiveSe : public Component {
 public:
  enum class Type { Se = 0, EffectSound = 1 };

  struct Cue {
    Se se_num = Se::Tap;
    std::string se_string;
    Type type = Type::Se;
    float delay = 0.0f;
  };

  ActiveSe(SoundManager& sound, Cue cue) : sound_(sound), cue_(std::move(cue)) {}
  void OnEnabled() override { Start(PlayAfterDelay()); }

 private:
  Routine PlayAfterDelay();

  SoundManager& sound_;
  Cue cue_;
};

class ButtonSe : public Component, public PointerHandler {
 public:
  ButtonSe(SoundManager& sound, Se se_num) : sound_(sound), se_num_(se_num) {}

 private:
  void OnClick(const PointerEvent&) override { sound_.PlaySE(se_num_); }

  SoundManager& sound_;
  Se se_num_;
};

}  // namespace cd

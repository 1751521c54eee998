// The widgets' way to the sound service, which lies above them.
#pragma once

#include <functional>

#include "engine/core/engine.h"

namespace cd {

/// Places in the list of sound effects; any other place may be cast to this.
enum class UiSound { None = -1, Tap = 0, Decide = 6, Select = 7, Cancel = 8, Page = 11 };

/// An engine-wide system. The sound service plugs in with `engine.Get<UiSounds>().play_se = ...`.
struct UiSounds : EngineSystem {
  explicit UiSounds(Engine&) {}

  void Play(UiSound sound) const {
    if (play_se && sound != UiSound::None) play_se(static_cast<int>(sound));
  }

  std::function<void(int se_num)> play_se;
};

}  // namespace cd

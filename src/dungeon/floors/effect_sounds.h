// The sounds that the effect templates carry. docs/sound.md lists them.
#pragma once

#include <optional>

#include "dungeon/slots.h"
#include "shell/sound/sound_triggers.h"

namespace cd::dungeon {

/// What a copy of `effect` plays when it is shown; none for an effect that is silent, or whose sound its caller plays.
std::optional<ActiveSe::Cue> EffectSound(Effect effect);

/// Lets `node` play `cue` when it is shown.
void AddSound(Node& node, SoundManager& sound, ActiveSe::Cue cue);

}  // namespace cd::dungeon

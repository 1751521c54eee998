/*
 * Waits out the cue's delay, then plays its sound according to its type.
 */
#include "shell/sound/sound_triggers.h"

namespace cd {

Routine ActiveSe::PlayAfterDelay() {
  co_await Seconds(cue_.delay);
  if (cue_.type == Type::Se) sound_.PlaySE(cue_.se_num, cue_.se_string);
  if (cue_.type == Type::EffectSound) sound_.PlayEffectSE(cue_.se_string);
}

}  // namespace cd

// Plays a clip's notes on the installed sound font.
#pragma once

#include "content/sound/clip.h"

namespace cd::content {

/// FluidSynth sets itself up on first use, which must not happen on several threads at once.
void PrepareBand();

/// Stereo, and longer than the clip by the time its last notes ring.
Audio PlayNotes(const SoundClip& clip);

}  // namespace cd::content

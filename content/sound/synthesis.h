// The sounds that are computed, not played: sweeps for the effects, and the characters' voices.
#pragma once

#include <string_view>

#include "content/sound/clip.h"

namespace cd::content {

/// `audio` must be long enough.
void AddSweep(Audio& audio, const Sweep& sweep);

/// `phrase` is romaji, with "-" for a long vowel, "N" for the syllabic n and "_" for a pause. Its last character gives
/// the melody: "." calm, "!" sharp, "?" rising, "~" glad, ";" sinking. `seed` picks the take.
Audio Speak(const Speaker& speaker, std::string_view phrase, std::uint32_t seed);

}  // namespace cd::content

// The last steps from rendered samples to a file: length, level and encoding.
#pragma once

#include <string>

#include "content/sound/clip.h"

namespace cd::content {

/// Cuts `audio` to `seconds` and lays what rang on over its start, so that it loops without a seam.
void CloseLoop(Audio& audio, double seconds);
/// Drops the near-silence at the end, and fades what is left out.
void TrimTail(Audio& audio);
void MixToMono(Audio& audio);

/// Brings the loudest stretch of `window_seconds` to the RMS `level`, or as near as it gets without clipping.
/// Silence throws.
void Level(Audio& audio, double level, double window_seconds);

std::string EncodeOgg(const Audio& audio);

}  // namespace cd::content

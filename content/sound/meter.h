// What a loudness meter and an analyser read from a clip: the levels by which clips are set against each other.
#pragma once

#include <vector>

#include "content/sound/clip.h"

namespace cd::content {

// Music sits at one loudness; the short sounds, which must be heard over it, stand 3 to 6 LU above it at their loudest
// 400 ms. No file's true peak may stand higher than kHighestTruePeak.
inline constexpr double kMusicLoudness = -20;
inline constexpr double kShortLoudness = -15.5;
inline constexpr double kHighestTruePeak = -1;

struct Loudness {
  double integrated = 0;     ///< LUFS, K-weighted and gated over the whole clip.
  double range = 0;          ///< LU, the spread of its short-term loudness.
  double momentary_max = 0;  ///< LUFS, its loudest 400 ms.
  double true_peak = 0;      ///< dBTP.
};

/// By BS.1770. A mono clip is heard from both speakers, and is measured so. A clip shorter than the meter's window
/// reads as if silence followed it. Without `true_peak`, the dearest part to read, that reading stays 0.
Loudness Measure(const Audio& audio, bool true_peak = true);

/// The loudness of the 3 s around each `hop_seconds`, from the first; a loop's start hears its end. LUFS, or -inf for
/// silence.
std::vector<double> ShortTermLoudness(const Audio& audio, double hop_seconds, bool loops);

/// The share of the energy that lies between `low` and `high` hertz (fourth-order filters; `high` at the top of the
/// band measures everything above `low`).
double BandShare(const Audio& audio, double low, double high);

/// Of the two channels of a stereo clip, from -1 to 1; 1 for a mono one.
double StereoCorrelation(const Audio& audio);

/// Of two clips' waveforms over their common length, from -1 to 1: how far one is a copy of the other.
double Likeness(const Audio& first, const Audio& second);

}  // namespace cd::content

// Renders the music, the sound effects and the voices from their scores.
#include <cmath>

#include "content/catalog/words.h"
#include "content/sound/band.h"
#include "content/sound/mastering.h"
#include "content/sound/meter.h"
#include "content/sound/score.h"
#include "content/sound/synthesis.h"
#include "content/stage/stage.h"

namespace cd::content {
namespace {

/// Short of the highest true peak a file may have, which lossy coding may overshoot.
constexpr double kCeiling = -1.5;
constexpr double kCloseEnough = 0.2;
constexpr int kLevellingRounds = 4;
constexpr int kCodingRounds = 4;
/// The sound font's instruments are dull at the top, and a phone's speaker plays little below.
constexpr double kAirHertz = 5000;
constexpr double kAirDecibels = 5;

Audio Perform(const SoundClip& clip) {
  if (!clip.phrase.empty()) return Speak(clip.speaker, clip.phrase, SeedOf(clip.target));
  Audio audio = PlayNotes(clip);
  for (const Sweep& sweep : clip.sweeps) AddSweep(audio, sweep);
  return audio;
}

bool IsMusic(const SoundClip& clip) { return clip.target.starts_with("bgm/"); }

double LoudnessOf(const SoundClip& clip, const Audio& audio) {
  const Loudness loudness = Measure(audio, false);
  return IsMusic(clip) ? loudness.integrated : loudness.momentary_max;
}

/// Brings the clip to its loudness by gain, with the peaks that would then stand too high limited.
Audio Levelled(const SoundClip& clip, const Limiter& limiter, double reading, double ceiling) {
  const double target = IsMusic(clip) ? kMusicLoudness : kShortLoudness;
  double gain = target - reading;
  Audio levelled;
  for (int round = 0; round < kLevellingRounds; ++round) {
    levelled = limiter.Amplified(gain, ceiling);
    const double error = target - LoudnessOf(clip, levelled);
    if (std::abs(error) < kCloseEnough) break;
    gain += error;
  }
  return levelled;
}

std::string Render(const SoundClip& clip) {
  Audio audio = Perform(clip);
  if (clip.loops) {
    CloseLoop(audio, clip.seconds);
  } else {
    TrimTail(audio);
  }
  if (IsMusic(clip)) {
    Brighten(audio, kAirHertz, kAirDecibels);
    if (clip.loops) RideLevel(audio);
  } else {
    MixToMono(audio);
  }
  const double reading = LoudnessOf(clip, audio);
  if (!std::isfinite(reading)) throw std::runtime_error("it is silent");
  const Limiter limiter(std::move(audio), clip.loops);
  double ceiling = kCeiling;
  for (int round = 0; round < kCodingRounds; ++round) {
    std::string bytes = EncodeOgg(Levelled(clip, limiter, reading, ceiling));
    const double overshoot = Measure(DecodeOgg(bytes)).true_peak - kHighestTruePeak;
    if (overshoot <= 0) return bytes;
    ceiling -= overshoot + kCloseEnough;
  }
  throw std::runtime_error("its peaks stay too high after coding");
}

}  // namespace
}  // namespace cd::content

int main(int argc, char** argv) {
  using namespace cd::content;
  return RunStage(argc, argv, [](const Stage& stage) {
    const std::vector<SoundClip> clips = ReadScores(stage.sources() / "sound/scores");
    PrepareBand();
    ForEachInParallel(clips.size(), [&](std::size_t index) {
      const SoundClip& clip = clips[index];
      ReadAt(clip.place, [&] { stage.Add(clip.target, Render(clip)); });
    });
  });
}

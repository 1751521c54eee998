// Renders the music, the sound effects and the voices from their scores.
#include "content/catalog/words.h"
#include "content/sound/band.h"
#include "content/sound/mastering.h"
#include "content/sound/score.h"
#include "content/sound/synthesis.h"
#include "content/stage/stage.h"

namespace cd::content {
namespace {

// Music is levelled over whole phrases, and lies under the short sounds, which are levelled by their loudest moment.
constexpr double kMusicLevel = 0.09;
constexpr double kMusicWindowSeconds = 4;
constexpr double kEffectLevel = 0.14;
constexpr double kEffectWindowSeconds = 0.1;

Audio Perform(const Clip& clip) {
  if (!clip.phrase.empty()) return Speak(clip.speaker, clip.phrase);
  Audio audio = PlayNotes(clip);
  for (const Sweep& sweep : clip.sweeps) AddSweep(audio, sweep);
  return audio;
}

Audio Render(const Clip& clip) {
  Audio audio = Perform(clip);
  if (clip.loops) {
    CloseLoop(audio, clip.seconds);
  } else {
    TrimTail(audio);
  }
  if (clip.target.starts_with("bgm/")) {
    Level(audio, kMusicLevel, kMusicWindowSeconds);
  } else {
    MixToMono(audio);
    Level(audio, kEffectLevel, kEffectWindowSeconds);
  }
  return audio;
}

}  // namespace
}  // namespace cd::content

int main(int argc, char** argv) {
  using namespace cd::content;
  return RunStage(argc, argv, [](const Stage& stage) {
    const std::vector<Clip> clips = ReadScores(stage.sources() / "sound/scores");
    PrepareBand();
    ForEachInParallel(clips.size(), [&](std::size_t index) {
      const Clip& clip = clips[index];
      ReadAt(clip.place, [&] { stage.Add(clip.target, EncodeOgg(Render(clip))); });
    });
  });
}

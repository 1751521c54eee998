// The loudest moments the game can make, mixed by the game's own mix from the built sound bundles.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/mix_bus.h"
#include "engine/core/files.h"

namespace cd::test {

inline constexpr int kMixRate = 44100;

/// Where the content builder leaves the sound bundles' files, beside the programs' folder.
inline std::filesystem::path BuiltSoundsFolder() {
  return ProgramFolder().parent_path() / "content/stages/sound/bundles";
}

inline float PeakOf(std::span<const float> samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

inline float Dbfs(float peak) { return 20.0f * std::log10(std::max(peak, 1e-9f)); }

struct BuiltClip {
  std::string name;  ///< "bundle/clip"
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<const Pcm> pcm;
  float peak = 0.0f;
};

/// Every clip of the bundles whose name begins with the prefix given with it, loudest first.
inline std::vector<BuiltClip> LoadBuilt(std::initializer_list<std::pair<std::string, std::string_view>> bundles) {
  std::vector<BuiltClip> clips;
  for (const auto& [bundle, prefix] : bundles) {
    for (const auto& entry : std::filesystem::directory_iterator(BuiltSoundsFolder() / bundle)) {
      const std::string stem = entry.path().stem().string();
      if (!stem.starts_with(prefix)) continue;
      BuiltClip built{bundle + "/" + stem, AudioClip::Load(stem, ReadFile(entry.path()).value_or(""))};
      if (!built.clip) continue;
      built.pcm = Decode(*built.clip, kMixRate);
      if (!built.pcm) continue;
      built.peak = PeakOf(built.pcm->samples);
      clips.push_back(std::move(built));
    }
  }
  std::ranges::sort(clips, std::ranges::greater{}, &BuiltClip::peak);
  return clips;
}

struct MixResult {
  float peak = 0.0f;         ///< Of what the mix put out.
  float lowest_gain = 1.0f;  ///< The limiter's.
};

struct MixCase {
  std::string title;
  const BuiltClip* music = nullptr;
  std::vector<const BuiltClip*> effects;
  const BuiltClip* voice = nullptr;
};

/// Plays the music from its start, and begins the effects and the voice together in the block where the music is at
/// its loudest; then mixes until everything has ended.
inline MixResult MixTogether(const MixCase& mix_case) {
  constexpr std::size_t kBlock = 1024;
  enum Channel { kMusic, kVoice, kFirstEffect };
  MixBus bus(kMixRate);
  bus.SetGroup(kMusic, MixGroup::Music);
  bus.SetGroup(kVoice, MixGroup::Voice);
  std::vector<float> block(kBlock * kMixChannels);
  MixResult result;
  const auto render = [&] {
    bus.Render(block);
    result.peak = std::max(result.peak, PeakOf(block));
    result.lowest_gain = std::min(result.lowest_gain, bus.TakeLowestGain());
  };

  if (mix_case.music) {
    const std::vector<float>& samples = mix_case.music->pcm->samples;
    const auto loudest = static_cast<std::size_t>(
        std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }) - samples.begin());
    bus.Play(kMusic, PcmStream::Open(mix_case.music->clip, kMixRate, /*loop=*/true), 1.0f);
    for (std::size_t frame = 0; frame + kBlock < loudest / kMixChannels; frame += kBlock) render();
  }
  if (mix_case.voice) bus.Play(kVoice, mix_case.voice->pcm, false, 1.0f);
  for (int channel = kFirstEffect; const BuiltClip* effect : mix_case.effects)
    bus.Play(channel++, effect->pcm, false, 1.0f);
  const std::size_t others = mix_case.music ? 1 : 0;
  while (bus.sounding() > others) render();
  return result;
}

struct BuiltSounds {
  std::vector<BuiltClip> battle = LoadBuilt({{"bgm", "dungeon"}, {"bgm", "boss"}});
  std::vector<BuiltClip> effects = LoadBuilt({{"se", ""}, {"effect", ""}});
  std::vector<BuiltClip> voices = LoadBuilt({{"voice", ""}});

  /// The battle track, effects and voice that peak highest, begun together; and copies of `break`, as when objects
  /// that die together all break in one frame. Empty when the sounds have not been built.
  std::vector<MixCase> WorstCases() const {
    const auto repeated = std::ranges::find(effects, "se/break", &BuiltClip::name);
    if (battle.empty() || effects.size() < 3 || voices.empty() || repeated == effects.end()) return {};
    return {
        {"two breaks", nullptr, {&*repeated, &*repeated}},
        {"three breaks", nullptr, {&*repeated, &*repeated, &*repeated}},
        {"battle track and two breaks", &battle[0], {&*repeated, &*repeated}},
        {"battle track, the three loudest effects and a voice",
         &battle[0],
         {&effects[0], &effects[1], &effects[2]},
         &voices[0]},
    };
  }
};

}  // namespace cd::test

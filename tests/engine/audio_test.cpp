#include <cstdlib>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/limiter.h"
#include "engine/audio/mix_bus.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "tests/support/mix_worst_case.h"

namespace cd::test {
namespace {

constexpr int kRate = kMixRate;
/// The limiter's look-ahead of 1.5 ms, by which it delays everything.
constexpr std::size_t kDelay = 66 * kMixChannels;

std::vector<float> Sine(float amplitude, float hertz, float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * kMixChannels);
  for (std::size_t at = 0; at < samples.size(); ++at) {
    const auto time = static_cast<float>(at / kMixChannels) / kRate;
    samples[at] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * time);
  }
  return samples;
}

std::shared_ptr<const Pcm> Steady(float value, float seconds) {
  auto pcm = std::make_shared<Pcm>();
  pcm->samples.assign(static_cast<std::size_t>(seconds * kRate) * kMixChannels, value);
  return pcm;
}

/// The left channel of the next `frames` frames of the mix, made in the device's blocks, after the limiter's delay, and
/// as it was before the mix's headroom.
std::vector<float> Left(MixBus& bus, std::size_t frames) {
  constexpr std::size_t kBlock = 1024;
  std::vector<float> stereo(kBlock * kMixChannels);
  std::vector<float> left;
  while (left.size() < frames) {
    bus.Render(stereo);
    for (std::size_t at = 0; at < stereo.size(); at += kMixChannels) left.push_back(stereo[at] / MixBus::kHeadroom);
  }
  left.resize(frames);
  return left;
}

float LargestStep(std::span<const float> samples) {
  float step = 0.0f;
  for (std::size_t at = 1; at < samples.size(); ++at) step = std::max(step, std::abs(samples[at] - samples[at - 1]));
  return step;
}

TEST(Limiter, LeavesWhatIsUnderTheCeilingAsItWas) {
  Limiter limiter(kRate, MixBus::kCeiling);
  const std::vector<float> input = Sine(0.8f, 440, 0.5f);
  std::vector<float> output = input;
  limiter.Process(output);
  for (std::size_t at = kDelay; at < output.size(); ++at) ASSERT_EQ(output[at], input[at - kDelay]) << at;
  EXPECT_EQ(limiter.TakeLowestGain(), 1.0f);
}

// A loud burst in the middle of quiet music: nothing passes the ceiling, and the gain slides down and back up, where
// clipping would cut each peak flat.
TEST(Limiter, HoldsLoudSumsUnderTheCeilingWithAGainThatGlides) {
  Limiter limiter(kRate, MixBus::kCeiling);
  std::vector<float> samples = Sine(0.3f, 220, 1.5f);
  const std::vector<float> burst = Sine(3.0f, 1000, 0.2f);
  const std::size_t burst_at = samples.size() / 4 & ~std::size_t{1};
  for (std::size_t at = 0; at < burst.size(); ++at) samples[burst_at + at] += burst[at];
  const std::vector<float> input = samples;
  limiter.Process(samples);

  EXPECT_LE(PeakOf(samples), MixBus::kCeiling);
  EXPECT_LT(limiter.TakeLowestGain(), 0.3f);
  // The gain is what the limiter did to each frame loud enough to tell. A fall from 1 to a quarter within the 1.5 ms
  // look-ahead moves about 0.01 a frame; a clip would take the gain from 1 to a quarter and back within a frame.
  float gain = 1.0f;
  std::size_t gain_at = 0;
  float steepest = 0.0f;
  for (std::size_t at = kDelay; at < samples.size(); at += kMixChannels) {
    const float in = input[at - kDelay];
    if (std::abs(in) < 0.1f) continue;
    const float now = samples[at] / in;
    steepest = std::max(steepest, std::abs(now - gain) / static_cast<float>((at - gain_at) / kMixChannels));
    gain = now;
    gain_at = at;
  }
  EXPECT_LT(steepest, 0.02f);
  EXPECT_GT(gain, 0.99f);
}

TEST(MixBus, AStopFadesOutInsteadOfCutting) {
  MixBus bus(kRate);
  bus.Play(0, Steady(0.5f, 1.0f), false, 1.0f);
  Left(bus, 512);
  bus.Stop(0);
  const std::vector<float> fade = Left(bus, 2048);
  EXPECT_LT(LargestStep(fade), 0.5f / (MixBus::kStopFade * kRate) * 1.5f);
  EXPECT_GT(fade[static_cast<std::size_t>(MixBus::kStopFade * kRate / 2)], 0.2f);
  EXPECT_EQ(fade.back(), 0.0f);
  EXPECT_EQ(bus.sounding(), 0U);
}

TEST(MixBus, ANewClipOnAChannelLetsTheLastOneFadeUnderIt) {
  MixBus bus(kRate);
  bus.Play(0, Steady(0.4f, 1.0f), false, 1.0f);
  Left(bus, 512);
  bus.Play(0, Steady(0.2f, 1.0f), false, 1.0f);
  // What the limiter still held back, then the new clip over the old one's fade.
  const std::vector<float> cut = Left(bus, 4096);
  EXPECT_EQ(bus.sounding(), 1U);
  const std::span<const float> fade = std::span(cut).subspan(kDelay / kMixChannels + 1);
  EXPECT_NEAR(fade.front(), 0.6f, 0.01f);
  EXPECT_NEAR(fade.back(), 0.2f, 1e-6f);
  EXPECT_LT(LargestStep(fade), 0.001f);
}

TEST(MixBus, MusicDucksUnderAVoiceAndComesBack) {
  enum { kMusic, kVoice };
  MixBus bus(kRate);
  bus.SetGroup(kMusic, MixGroup::Music);
  bus.SetGroup(kVoice, MixGroup::Voice);
  bus.Play(kMusic, Steady(0.5f, 4.0f), true, 1.0f);
  EXPECT_FLOAT_EQ(Left(bus, 1024).back(), 0.5f);
  // The voice says nothing, so that what is heard is the music alone.
  bus.Play(kVoice, Steady(0.0f, 0.5f), false, 1.0f);
  const float ducked = Left(bus, kRate / 4).back();
  EXPECT_NEAR(20 * std::log10(ducked / 0.5f), -5.0f, 0.1f);
  Left(bus, kRate);
  EXPECT_FLOAT_EQ(Left(bus, 1024).back(), 0.5f);
  // Voices that the player has turned off duck nothing.
  bus.Play(kVoice, Steady(0.0f, 0.5f), false, 0.0f);
  EXPECT_FLOAT_EQ(Left(bus, kRate / 4).back(), 0.5f);
}

TEST(MixBus, MusicCrossfadesAPauseHoldsItsPlaceAndASilencedClipEnds) {
  MixBus bus(kRate);
  bus.Play(0, Steady(0.4f, 2.0f), true, 1.0f);
  Left(bus, 1024);
  bus.Stop(0, 0.5f);
  bus.Play(0, Steady(0.2f, 2.0f), true, 1.0f, 0.5f);
  const std::vector<float> crossing = Left(bus, kRate / 4);
  EXPECT_NEAR(crossing.back(), 0.4f * 0.5f + 0.2f * 0.5f, 0.01f);
  Left(bus, kRate / 2);
  EXPECT_EQ(bus.sounding(), 1U);

  bus.SetPaused(0, true);
  EXPECT_EQ(Left(bus, 4096).back(), 0.0f);
  EXPECT_EQ(bus.sounding(), 1U);
  bus.SetPaused(0, false);
  EXPECT_NEAR(Left(bus, 4096).back(), 0.2f, 1e-6f);

  // Silenced by its volume, a clip still plays to its end.
  bus.Play(1, Steady(0.3f, 0.1f), false, 0.0f);
  Left(bus, kRate / 5);
  EXPECT_EQ(bus.sounding(), 1U);
}

// Nothing can take a stopped clip off hold, so it must go once it is silent, or it would sound for ever unheard and a
// later clip on its channel would make two.
TEST(MixBus, AClipStoppedWhileHeldIsFreed) {
  enum class Hold { Pause, Suspend };
  for (const Hold hold : {Hold::Pause, Hold::Suspend}) {
    MixBus bus(kRate);
    bus.SetGroup(0, MixGroup::Music);
    bus.Play(0, Steady(0.4f, 2.0f), true, 1.0f);
    Left(bus, 1024);
    if (hold == Hold::Pause) bus.SetPaused(0, true);
    if (hold == Hold::Suspend) bus.Suspend(true);
    Left(bus, 4096);
    bus.Stop(0);
    Left(bus, 1024);
    EXPECT_EQ(bus.sounding(), 0U) << (hold == Hold::Pause ? "paused" : "suspended");
    if (hold == Hold::Suspend) bus.Suspend(false);
    bus.Play(0, Steady(0.2f, 2.0f), true, 1.0f);
    EXPECT_NEAR(Left(bus, 8192).back(), 0.2f, 1e-6f);
    EXPECT_EQ(bus.sounding(), 1U);
  }
}

// The sources made after the last one given a group carry effects and were never given one. Enough of them that
// reading their groups from the groups given would run far past those.
TEST(Mixer, OpensWithChannelsThatWereNeverGivenAGroup) {
  constexpr int kChannels = 32;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ManualClock clock;
  Random random;
  Engine engine(clock, random);
  Mixer& mixer = engine.Get<Mixer>();
  mixer.SetGroup(mixer.NewChannel(), MixGroup::Music);
  for (int made = 1; made < kChannels; ++made) mixer.NewChannel();
  ASSERT_TRUE(mixer.OpenDevice());
  mixer.SetGroup(2, MixGroup::Voice);
  std::vector<int> groups;
  for (int channel = 0; channel < kChannels; ++channel) {
    groups.push_back(static_cast<int>(mixer.GroupOf(channel).value()));
  }
  std::vector<int> expected(kChannels, static_cast<int>(MixGroup::Effect));
  expected[0] = static_cast<int>(MixGroup::Music);
  expected[2] = static_cast<int>(MixGroup::Voice);
  EXPECT_EQ(groups, expected);
  mixer.Stop(1);
}

// The built clips themselves, through the mix: one alone is never touched by the limiter, and the loudest moments
// the game can make stay under -1 dBFS.
TEST(MixBus, TheLoudestMomentsOfTheBuiltSoundsStayUnderOneDecibelBelowFullScale) {
  constexpr float kTargetDbfs = -1.0f;
  const BuiltSounds built;
  const std::vector<MixCase> worst = built.WorstCases();
  ASSERT_FALSE(worst.empty()) << "The sounds have not been built.";

  for (const BuiltClip& effect : built.effects) {
    const MixResult alone = MixTogether({effect.name, nullptr, {&effect}});
    EXPECT_EQ(alone.lowest_gain, 1.0f) << effect.name << " is limited on its own";
  }
  for (const MixCase& mix_case : worst) {
    const MixResult mixed = MixTogether(mix_case);
    std::string clips = mix_case.music ? mix_case.music->name : "";
    for (const BuiltClip* effect : mix_case.effects) clips += " " + effect->name;
    if (mix_case.voice) clips += " " + mix_case.voice->name;
    std::printf("%-52s peak %6.2f dBFS, limiter %6.2f dB  (%s)\n", mix_case.title.c_str(), Dbfs(mixed.peak),
                Dbfs(mixed.lowest_gain), clips.c_str());
    EXPECT_LT(Dbfs(mixed.peak), kTargetDbfs) << mix_case.title;
  }
}

}  // namespace
}  // namespace cd::test

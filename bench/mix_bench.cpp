// The mix at its loudest: the battle track, the three effects and the voice that peak highest, begun together, and
// what mixing costs on this machine.
#include <chrono>

#include <fmt/format.h>

#include "tests/support/mix_worst_case.h"

namespace cd {
namespace {

/// How much audio the cost is measured over: a battle track with effects that begin one after another.
constexpr int kSeconds = 20;
constexpr std::size_t kBlock = 1024;
/// Clips that sound at once in the measure of the cost, the music among them.
constexpr std::size_t kSounding = 6;

int Measure() {
  using namespace test;
  const BuiltSounds built;
  const std::vector<MixCase> cases = built.WorstCases();
  if (cases.empty()) {
    fmt::print(stderr, "The sounds have not been built.\n");
    return EXIT_FAILURE;
  }
  const MixResult worst = MixTogether(cases.back());
  fmt::print("mix_peak_dbfs={:.2f}\n", Dbfs(worst.peak));
  fmt::print("mix_limiter_db={:.2f}\n", Dbfs(worst.lowest_gain));

  MixBus bus(kMixRate);
  bus.Play(0, PcmStream::Open(built.battle[0].clip, kMixRate, /*loop=*/true), 1.0f);
  std::vector<float> block(kBlock * kMixChannels);
  const auto start = std::chrono::steady_clock::now();
  std::size_t frames = 0;
  for (std::size_t started = 0; frames < static_cast<std::size_t>(kSeconds * kMixRate); frames += kBlock) {
    if (bus.sounding() < kSounding) {
      bus.Play(static_cast<int>(1 + started % kSounding), built.effects[started % built.effects.size()].pcm, false,
               1.0f);
      ++started;
    }
    bus.Render(block);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("mix_ms_per_audio_second={:.2f}\n", seconds * 1000 / (static_cast<double>(frames) / kMixRate));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cd

int main() { return cd::Measure(); }

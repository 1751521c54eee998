#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/audio/pcm.h"

namespace cd {
namespace {

/// Keeps rounding in the gain's arithmetic from letting a peak touch the ceiling itself.
constexpr float kSafety = 0.999f;

}  // namespace

Limiter::Limiter(int rate, float ceiling, float lookahead, float release)
    : ceiling_(ceiling),
      release_step_(static_cast<float>(1.0 - std::exp(-1.0 / (release * rate)))),
      lookahead_(static_cast<std::size_t>(std::lround(lookahead * rate))),
      delayed_(std::max<std::size_t>(lookahead_, 1) * kMixChannels, 0.0f),
      needed_(lookahead_ + 1, 1.0f),
      held_(lookahead_ + 1, 1.0f) {}

// Each frame asks for the gain that brings it under the ceiling. Holding the smallest request over the look-ahead
// and averaging that over the look-ahead again gives a gain that falls in a smooth ramp and is already low enough
// when the loud frame leaves the delay. It then rises slowly, never faster than the requests allow.
void Limiter::Process(std::span<float> stereo) {
  const float ceiling = ceiling_ * kSafety;
  const auto window = static_cast<float>(held_.size());
  for (std::size_t frame = 0; frame + kMixChannels <= stereo.size(); frame += kMixChannels) {
    float* in = &stereo[frame];
    const float peak = std::max(std::abs(in[0]), std::abs(in[1]));
    const float needed = peak > ceiling ? ceiling / peak : 1.0f;
    reducing_ += (needed < 1.0f) - (needed_[at_] < 1.0f);
    needed_[at_] = needed;
    // Most of the time nothing in the window asks for less, and the gain simply recovers.
    const float held = reducing_ > 0 ? *std::ranges::min_element(needed_) : 1.0f;
    holding_ += (held < 1.0f) - (held_[at_] < 1.0f);
    held_[at_] = held;
    const float target = holding_ > 0 ? std::accumulate(held_.begin(), held_.end(), 0.0f) / window : 1.0f;
    gain_ = target < gain_ ? target : gain_ + (target - gain_) * release_step_;
    lowest_ = std::min(lowest_, gain_);

    // The frame that came `lookahead_` frames ago leaves, and the new one takes its place in the delay.
    float* delayed = &delayed_[delayed_at_];
    for (int channel = 0; channel < kMixChannels; ++channel) {
      const float out = (lookahead_ > 0 ? delayed[channel] : in[channel]) * gain_;
      delayed[channel] = in[channel];
      in[channel] = std::clamp(out, -ceiling, ceiling);
    }
    at_ = (at_ + 1) % held_.size();
    delayed_at_ = (delayed_at_ + kMixChannels) % delayed_.size();
  }
}

float Limiter::TakeLowestGain() { return std::exchange(lowest_, 1.0f); }

}  // namespace cd

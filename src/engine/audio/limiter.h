// A look-ahead peak limiter over the whole mix. It sees each peak before it is heard and turns the gain down smoothly
// in time, so no sample leaves above the ceiling and nothing is clipped; below the ceiling it changes nothing.
#pragma once

#include <span>
#include <vector>

namespace cd {

class Limiter {
 public:
  /// `ceiling` is a linear sample value; the output is delayed by `lookahead` seconds.
  Limiter(int rate, float ceiling, float lookahead = 0.0015f, float release = 0.15f);

  /// Limits interleaved stereo samples in place.
  void Process(std::span<float> stereo);

  /// The lowest gain applied since the last call, 1 when nothing was limited.
  float TakeLowestGain();
  float ceiling() const { return ceiling_; }

 private:
  float ceiling_;
  float release_step_;
  std::size_t lookahead_;
  // The frames in the delay, and rings of `lookahead_ + 1` entries: the gain each frame needs, and the least of those
  // over the look-ahead.
  std::vector<float> delayed_;
  std::vector<float> needed_;
  std::vector<float> held_;
  std::size_t at_ = 0;
  std::size_t delayed_at_ = 0;
  // Entries of the two rings below 1.
  int reducing_ = 0;
  int holding_ = 0;
  float gain_ = 1.0f;
  float lowest_ = 1.0f;
};

}  // namespace cd

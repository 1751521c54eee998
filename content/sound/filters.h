// Second-order filters after the audio cookbook's formulas, and the fourth-order Butterworth pairs made of them.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "content/sound/clip.h"

namespace cd::content {

// A second-order filter that remembers its last samples in two state values, so one instance
// serves one channel, fed in order from its start.
class Biquad {
 public:
  static Biquad LowPass(double hertz, double q) { return Pass(hertz, q, false); }
  static Biquad HighPass(double hertz, double q) { return Pass(hertz, q, true); }
  /// Lifts (or, with negative decibels, lowers) what lies above `hertz`.
  static Biquad HighShelf(double hertz, double decibels) {
    // This is the square root of the shelf's amplitude, hence 40 and not 20. For 5 dB it is 1.33,
    // and the response at the top comes to its square, 1.78, which is 5 dB.
    const double gain = std::pow(10, decibels / 40);
    const double w = 2 * std::numbers::pi * hertz / kSampleRate;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double root = 2 * std::sqrt(gain) * alpha;
    return Biquad({gain * ((gain + 1) + (gain - 1) * cosine + root), -2 * gain * ((gain - 1) + (gain + 1) * cosine),
                   gain * ((gain + 1) + (gain - 1) * cosine - root)},
                  {(gain + 1) - (gain - 1) * cosine + root, 2 * ((gain - 1) - (gain + 1) * cosine),
                   (gain + 1) - (gain - 1) * cosine - root});
  }

  double Next(double input) {
    const double output = b_[0] * input + z1_;
    // This must come before z2_ is overwritten, since it needs the value the previous sample left
    // there.
    z1_ = b_[1] * input - a_[1] * output + z2_;
    z2_ = b_[2] * input - a_[2] * output;
    return output;
  }

 private:
  Biquad(std::array<double, 3> b, std::array<double, 3> a) : b_(b), a_(a) {
    // Dividing by the parameter matters: a_[0] itself turns to 1 in the first step of the next
    // loop.
    for (double& value : b_) value /= a[0];
    for (double& value : a_) value /= a[0];
  }
  static Biquad Pass(double hertz, double q, bool high) {
    const double w = 2 * std::numbers::pi * hertz / kSampleRate;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / (2 * q);
    // Scaled so that the passed end keeps its level: a low pass has a gain of 1 at 0 Hz, a high
    // pass at half the sample rate.
    const double edge = high ? (1 + cosine) / 2 : (1 - cosine) / 2;
    return Biquad({edge, high ? -2 * edge : 2 * edge, edge}, {1 + alpha, -2 * cosine, 1 - alpha});
  }

  std::array<double, 3> b_;
  std::array<double, 3> a_;
  double z1_ = 0;
  double z2_ = 0;
};

/// Two sections with the Butterworth's quality factors fall 24 dB an octave beyond `hertz`.
class Butterworth {
 public:
  static Butterworth LowPass(double hertz) { return {Biquad::LowPass(hertz, kFirst), Biquad::LowPass(hertz, kSecond)}; }
  static Butterworth HighPass(double hertz) {
    return {Biquad::HighPass(hertz, kFirst), Biquad::HighPass(hertz, kSecond)};
  }

  double Next(double input) { return second_.Next(first_.Next(input)); }

 private:
  // At the corner a section's gain equals its quality factor, so the pair multiplies to 0.707, the
  // usual 3 dB down.
  static constexpr double kFirst = 0.5411961;
  static constexpr double kSecond = 1.3065630;
  Butterworth(Biquad first, Biquad second) : first_(first), second_(second) {}

  Biquad first_;
  Biquad second_;
};

}  // namespace cd::content

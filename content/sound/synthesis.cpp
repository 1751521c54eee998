#include "content/sound/synthesis.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace cd::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// White noise from a generator whose sequence the standard fixes, so that a seed sounds the same everywhere.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : random_(seed) {}
  double Next() { return 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1; }
  /// From 0 to 1.
  double Chance() { return (Next() + 1) / 2; }

 private:
  std::mt19937 random_;
};

/// A state-variable filter, which stays steady while its centre moves.
class BandPass {
 public:
  double Next(double input, double hertz, double sharpness) {
    const double gain = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double band = (first_ + gain * (input - second_)) / (1 + gain * (gain + 1 / sharpness));
    first_ = 2 * band - first_;
    second_ += 2 * gain * band;
    return band / sharpness;
  }

 private:
  double first_ = 0;
  double second_ = 0;
};

/// One sound of speech; the voice glides from each to the next.
struct Phone {
  glm::dvec3 formants{0};  ///< Hertz; none for a consonant that takes the shape of what follows.
  double voicing = 0;
  double hiss = 0;
  double hiss_hertz = 2000;
  double syllables = 0.35;  ///< Length.
};

const Phone& PhoneOf(char letter) {
  static const std::map<char, Phone> kPhones = {
      {'a', {{800, 1250, 2700}, 1, 0, 2000, 0.8}},
      {'i', {{310, 2250, 3000}, 0.8, 0, 2000, 0.8}},
      {'u', {{350, 1300, 2400}, 0.8, 0, 2000, 0.8}},
      {'e', {{500, 1900, 2600}, 1, 0, 2000, 0.8}},
      {'o', {{500, 850, 2600}, 1, 0, 2000, 0.8}},
      {'N', {{260, 1100, 2400}, 0.4, 0, 2000, 0.8}},
      {'n', {{260, 1600, 2600}, 0.35}},
      {'m', {{250, 950, 2300}, 0.35}},
      {'y', {{290, 2250, 3000}, 0.6}},
      {'w', {{320, 700, 2300}, 0.6}},
      {'r', {{350, 1500, 2300}, 0.25, 0, 2000, 0.2}},
      {'b', {{220, 800, 2200}, 0.15}},
      {'d', {{220, 1700, 2600}, 0.15, 0.05, 3500}},
      {'g', {{220, 1900, 2400}, 0.15, 0.08, 1800}},
      {'z', {{260, 1600, 2600}, 0.25, 0.12, 5500}},
      {'h', {{}, 0, 0.16, 1500}},
      {'f', {{}, 0, 0.12, 1100}},
      {'s', {{}, 0, 0.16, 6000, 0.5}},
      {'k', {{}, 0, 0.22, 2100, 0.22}},
      {'t', {{}, 0, 0.2, 4000, 0.18}},
      {'p', {{}, 0, 0.2, 900, 0.18}},
      {'_', {{}, 0, 0, 2000, 0.6}},
  };
  const auto found = kPhones.find(letter);
  if (found == kPhones.end()) throw std::runtime_error(fmt::format("nobody can say \"{}\"", letter));
  return found->second;
}

std::vector<Phone> Pronounce(std::string_view letters) {
  std::vector<Phone> phones;
  for (const char letter : letters) {
    if (letter == '-' && !phones.empty()) {
      phones.back().syllables += 1;
    } else {
      phones.push_back(PhoneOf(letter));
    }
  }
  // The closing pause lets the voice die away.
  phones.push_back({.formants = phones.empty() ? glm::dvec3(1) : phones.back().formants, .syllables = 0.8});
  for (std::size_t i = phones.size() - 1; i-- > 0;) {
    if (phones[i].formants.x == 0) phones[i].formants = phones[i + 1].formants;
  }
  return phones;
}

/// Semitones above the speaker's pitch, `progress` of the way through a phrase.
double Intonation(char mark, double progress) {
  static const std::map<char, std::array<double, 4>> kMelodies = {
      {'.', {0, 3, 0, -3}}, {'!', {3, 8, 6, -1}}, {'?', {0, -1, 2, 9}}, {'~', {1, 7, 3, 9}}, {';', {5, 2, -2, -7}}};
  const auto melody = kMelodies.find(mark);
  if (melody == kMelodies.end()) throw std::runtime_error("a phrase ends in one of . ! ? ~ ;");
  const double place = std::min(progress, 0.999) * 3;
  const auto point = static_cast<std::size_t>(place);
  return std::lerp(melody->second[point], melody->second[point + 1], glm::fract(place));
}

/// A sawtooth with its step rounded off, so that it does not alias.
double Buzz(double phase, double step) {
  const double saw = 2 * phase - 1;
  if (phase < step) return saw + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return saw - std::pow(1 - (1 - phase) / step, 2);
  return saw;
}

/// Rises over `attack` of the way, holds for `hold`, then dies away to nothing at the end.
double Envelope(double progress, double attack, double hold) {
  constexpr double kTailDepth = 5;  ///< The tail falls by e to this power (about 43 dB), and then to nothing.
  if (progress < attack) return std::sin(std::numbers::pi / 2 * progress / attack);
  if (progress < attack + hold) return 1;
  const double tail = (progress - attack - hold) / (1 - attack - hold);
  return std::exp(-kTailDepth * tail) * (1 - tail);
}

}  // namespace

void AddSweep(Audio& audio, const Sweep& sweep) {
  constexpr double kNoiseGain = 3;
  constexpr double kCrackleRate = 90;  ///< Snaps a second.
  constexpr double kSnapSeconds = 0.004;
  constexpr double kSoftestSnap = 0.4;
  constexpr double kSnapGain = 2;  ///< Snaps leave silence between them, so each stands above a steady band.
  Noise noise(sweep.seed);
  BandPass filter;
  double phase = 0;
  double snap = 0;
  // A narrow band of noise carries less of it; this keeps a layer's level apart from its width.
  const double noise_gain = kNoiseGain * std::sqrt(sweep.sharpness / Sweep{}.sharpness);
  const std::size_t frames = FramesIn(sweep.length);
  const std::size_t first = FramesIn(sweep.start);
  for (std::size_t frame = 0; frame < frames && first + frame < audio.samples.size() / audio.channels; ++frame) {
    const double progress = static_cast<double>(frame) / static_cast<double>(frames);
    const double hertz = sweep.from_hertz * std::pow(sweep.to_hertz / sweep.from_hertz, progress);
    const double step = hertz / kSampleRate;
    phase = glm::fract(phase + step);
    double wave = 0;
    switch (sweep.wave) {
      case Sweep::Wave::Tone: wave = std::sin(kTurn * phase); break;
      case Sweep::Wave::Buzz: wave = Buzz(phase, step); break;
      case Sweep::Wave::Noise: wave = noise_gain * filter.Next(noise.Next(), hertz, sweep.sharpness); break;
      case Sweep::Wave::Crackle:
        if (noise.Chance() < kCrackleRate / kSampleRate) snap = std::lerp(kSoftestSnap, 1.0, noise.Chance());
        snap *= 1 - 1 / (kSnapSeconds * kSampleRate);
        wave = kSnapGain * noise_gain * filter.Next(snap * noise.Next(), hertz, sweep.sharpness);
        break;
    }
    if (sweep.drive > 0) wave = std::tanh(sweep.drive * wave) / std::tanh(sweep.drive);
    const double shape = Envelope(progress, sweep.attack, sweep.hold);
    for (int channel = 0; channel < audio.channels; ++channel) {
      audio.samples[(first + frame) * audio.channels + channel] += static_cast<float>(wave * shape * sweep.gain);
    }
  }
}

Audio Speak(const Speaker& speaker, std::string_view phrase, std::uint32_t seed) {
  constexpr double kGlide = 1 / (0.014 * kSampleRate);
  constexpr double kVibratoHertz = 7;
  constexpr glm::dvec3 kFormantGains(1, -0.9, 0.5);
  constexpr glm::dvec3 kFormantSharpness(3, 7, 9);

  // Each take of a line is said a little differently: higher or lower, quicker or slower, livelier or flatter.
  constexpr double kPitchSpread = 1.5;  ///< Semitones either way.
  constexpr double kPaceSpread = 0.1;
  constexpr double kLeastLiveliness = 0.75;
  Noise noise(seed);
  const double hertz = speaker.hertz * std::exp2(kPitchSpread * noise.Next() / 12);
  const double syllable_seconds = speaker.syllable_seconds * (1 + kPaceSpread * noise.Next());
  const double liveliness = kLeastLiveliness + (1 - kLeastLiveliness) * 2 * noise.Chance();

  const std::vector<Phone> phones = Pronounce(phrase.substr(0, phrase.size() - 1));
  double seconds = 0;
  for (const Phone& phone : phones) seconds += phone.syllables * syllable_seconds;

  Audio audio;
  BandPass hiss_filter;
  std::array<BandPass, 3> throat;
  Phone now{.formants = phones.front().formants};
  double phase = 0;
  for (const Phone& phone : phones) {
    for (std::size_t left = FramesIn(phone.syllables * syllable_seconds); left > 0; --left) {
      now.formants = glm::mix(now.formants, phone.formants, kGlide);
      now.voicing = std::lerp(now.voicing, phone.voicing, kGlide);
      now.hiss = std::lerp(now.hiss, phone.hiss, 2 * kGlide);
      const double time = static_cast<double>(audio.samples.size()) / kSampleRate;
      const double semitones = liveliness * Intonation(phrase.back(), time / seconds) +
                               speaker.tremble * std::sin(kTurn * kVibratoHertz * time);
      const double step = hertz * std::exp2(semitones / 12) / kSampleRate;
      phase = glm::fract(phase + step);
      double sample = now.hiss * hiss_filter.Next(noise.Next(), phone.hiss_hertz, 1.5);
      for (int i = 0; i < 3; ++i) {
        sample += kFormantGains[i] * throat[i].Next(now.voicing * Buzz(phase, step),
                                                    now.formants[i] * speaker.formant_scale, kFormantSharpness[i]);
      }
      audio.samples.push_back(static_cast<float>(sample));
    }
  }
  return audio;
}

}  // namespace cd::content

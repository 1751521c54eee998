/*
 * Measures clips with libebur128 and with plain sums over their samples. The loudness readings
 * feed a meter in small steps and query it on the way, padding the clip so that its edges pass
 * through the meter's window. The other readings compare energies: a filtered band against the
 * whole, one channel against the other, or one clip against another. Each call builds its own
 * meter or filters, so no state is shared between calls.
 */
#include "content/sound/meter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include <ebur128.h>

#include "content/sound/filters.h"

namespace cd::content {
namespace {

constexpr double kMomentarySeconds = 0.4;
constexpr double kShortTermSeconds = 3;
/// How often the momentary loudness is read.
constexpr double kReadingSeconds = 0.05;

// A ratio of 0 gives -inf, the true peak of a silent clip.
double Decibels(double ratio) { return 20 * std::log10(ratio); }

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

// The returned pointer owns the meter; the deleter is a lambda because ebur128_destroy wants the
// address of the pointer.
Meter MakeMeter(int channels, int mode) {
  Meter meter(ebur128_init(static_cast<unsigned>(channels), kSampleRate, mode),
              [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) throw std::runtime_error("the loudness meter cannot start");
  // Counts the one channel twice, which reads 3 dB higher than a single speaker would. It must be
  // set before any frames are added.
  if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
  return meter;
}

std::vector<double> Mono(const Audio& audio) {
  std::vector<double> mono(audio.samples.size() / audio.channels);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) mono[i / audio.channels] += audio.samples[i];
  return mono;
}

}  // namespace

Loudness Measure(const Audio& audio, bool true_peak) {
  const auto channels = static_cast<unsigned>(audio.channels);
  const Meter meter =
      MakeMeter(audio.channels, EBUR128_MODE_I | EBUR128_MODE_LRA | (true_peak ? EBUR128_MODE_TRUE_PEAK : 0));

  // Starts at -inf because loudness is negative as a rule: from 0, the maximum below would never
  // move.
  Loudness loudness{.momentary_max = -HUGE_VAL};
  const auto feed = [&](const std::vector<float>& samples) {
    // 1600 frames at a time. The meter gives the loudness of the latest 400 ms, so reading it this
    // often catches the loudest stretch to within 50 ms.
    const std::size_t reading = FramesIn(kReadingSeconds) * channels;
    for (std::size_t at = 0; at < samples.size(); at += reading) {
      ebur128_add_frames_float(meter.get(), &samples[at], std::min(reading, samples.size() - at) / channels);
      double momentary = 0;
      ebur128_loudness_momentary(meter.get(), &momentary);
      loudness.momentary_max = std::max(loudness.momentary_max, momentary);
    }
  };
  feed(audio.samples);
  // Read before the silence below is fed, which would otherwise add partly silent blocks to the
  // gated average and the range.
  ebur128_loudness_global(meter.get(), &loudness.integrated);
  ebur128_loudness_range(meter.get(), &loudness.range);
  // Silence follows until the clip's end has passed through the momentary window.
  feed(std::vector<float>(FramesIn(kMomentarySeconds) * channels));
  if (!true_peak) return loudness;
  double peak = 0;
  for (unsigned channel = 0; channel < channels; ++channel) {
    double channel_peak = 0;
    ebur128_true_peak(meter.get(), channel, &channel_peak);
    peak = std::max(peak, channel_peak);
  }
  loudness.true_peak = Decibels(peak);
  return loudness;
}

std::vector<double> ShortTermLoudness(const Audio& audio, double hop_seconds, bool loops) {
  const std::size_t frames = audio.samples.size() / audio.channels;
  // Normally 1.5 s, or 48000 frames; a shorter clip limits it, so that a loop has enough samples
  // to lend.
  const std::size_t half = std::min(FramesIn(kShortTermSeconds / 2), frames) * audio.channels;
  // The meter reads the 3 s before the last frame it was given, so it runs half a window ahead of the hop it reads
  // for; before the start and after the end it hears silence, or, in a loop, the other end.
  std::vector<float> heard(loops ? audio.samples.end() - half : audio.samples.end(), audio.samples.end());
  // Fills the lead-in with silence if the clip does not loop; for a loop it is already full.
  heard.resize(half);
  heard.insert(heard.end(), audio.samples.begin(), audio.samples.end());
  heard.insert(heard.end(), audio.samples.begin(), loops ? audio.samples.begin() + half : audio.samples.begin());
  heard.resize(audio.samples.size() + 2 * half);

  const Meter meter = MakeMeter(audio.channels, EBUR128_MODE_S);
  const std::size_t hop = FramesIn(hop_seconds) * audio.channels;
  // Feeds the lead-in and the first half window of the clip, so the first reading is centred on
  // the clip's first frame.
  ebur128_add_frames_float(meter.get(), heard.data(), 2 * half / audio.channels);
  std::vector<double> loudness;
  // Reads first and feeds the next hop afterwards. What remains is as long as the clip, so 10 s in
  // hops of 0.1 s give 100 readings, and a partial hop at the end still gets one.
  for (std::size_t at = 2 * half; at < heard.size(); at += hop) {
    double reading = 0;
    ebur128_loudness_shortterm(meter.get(), &reading);
    loudness.push_back(reading);
    ebur128_add_frames_float(meter.get(), &heard[at], std::min(hop, heard.size() - at) / audio.channels);
  }
  return loudness;
}

double BandShare(const Audio& audio, double low, double high) {
  // A low pass cannot be placed at or above half the sample rate, so it is left out there.
  const bool to_the_top = high >= kSampleRate / 2.0;
  double total = 0;
  double inside = 0;
  for (int channel = 0; channel < audio.channels; ++channel) {
    Butterworth above = Butterworth::HighPass(low);
    std::optional<Butterworth> below;
    if (!to_the_top) below = Butterworth::LowPass(high);
    for (std::size_t i = channel; i < audio.samples.size(); i += audio.channels) {
      const double sample = audio.samples[i];
      const double band = above.Next(sample);
      total += sample * sample;
      // The high pass and the low pass run in series, so what is squared here has passed both.
      inside += std::pow(below ? below->Next(band) : band, 2);
    }
  }
  return total > 0 ? inside / total : 0;
}

double StereoCorrelation(const Audio& audio) {
  if (audio.channels != 2) return 1;
  double left = 0;
  double right = 0;
  double both = 0;
  for (std::size_t i = 0; i + 1 < audio.samples.size(); i += 2) {
    left += audio.samples[i] * audio.samples[i];
    right += audio.samples[i + 1] * audio.samples[i + 1];
    both += audio.samples[i] * audio.samples[i + 1];
  }
  // The level of either channel cancels out: equal channels give 1 and inverted ones -1. A silent
  // channel counts as 1, which also avoids dividing by 0.
  return left > 0 && right > 0 ? both / std::sqrt(left * right) : 1;
}

// Compares frame by frame from the start without aligning the clips, so a delayed copy scores
// lower. Loudness cancels out, and so does the factor that summing the channels brings.
double Likeness(const Audio& first, const Audio& second) {
  const std::vector<double> a = Mono(first);
  const std::vector<double> b = Mono(second);
  double both = 0;
  double energy_a = 0;
  double energy_b = 0;
  // The energies cover the common length too, so a clip cut short still scores 1 against the
  // whole.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    both += a[i] * b[i];
    energy_a += a[i] * a[i];
    energy_b += b[i] * b[i];
  }
  return energy_a > 0 && energy_b > 0 ? both / std::sqrt(energy_a * energy_b) : 0;
}

}  // namespace cd::content

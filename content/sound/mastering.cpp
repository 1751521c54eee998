/*
 * Shapes rendered samples into a finished clip and turns them into Ogg Vorbis and back. The
 * editing functions change the interleaved samples in place: they fold or trim the end, mix down,
 * even out the level and brighten. The limiter then takes the clip over, reads its peaks between
 * samples once, and can produce it at many gains from that one reading. Encoding feeds the result
 * in chunks through libvorbis and collects Ogg pages in a string; decoding reads such a string
 * back, so that the effect of the lossy coding can be measured.
 */
#include "content/sound/mastering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "content/sound/filters.h"
#include "content/sound/meter.h"

namespace cd::content {
namespace {

constexpr float kVorbisQuality = 0.2f;
/// Of the peak: what lies below at the end is cut off, which keeps the tails that sounds die away in.
constexpr float kAudible = 0.002f;
// At 32000 frames a second the lookahead is 64 frames, and the release below is 2560.
constexpr double kLookaheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.08;

/// Points between samples at which the waveform is rebuilt, to find the peaks that fall between them.
constexpr int kOversampling = 4;
constexpr int kInterpolationReach = 8;

/// Windowed sinc taps for each point between two samples.
using Taps = std::array<std::array<double, 2 * kInterpolationReach>, kOversampling - 1>;

// For a point a quarter of the way to the next frame, tap 7 is the frame itself at x = -0.25 and
// tap 8 the next one at x = 0.75. The offset is a fraction, so x is never 0 and the sinc needs no
// special case. The window falls to 0 at a distance of 8, just beyond the outermost taps.
Taps MakeTaps() {
  Taps taps{};
  for (int point = 1; point < kOversampling; ++point) {
    const double offset = static_cast<double>(point) / kOversampling;
    for (int tap = 0; tap < 2 * kInterpolationReach; ++tap) {
      const double x = tap - (kInterpolationReach - 1) - offset;
      const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kInterpolationReach);
      taps[point - 1][tap] = sinc * window;
    }
  }
  return taps;
}

/// The loudest point of each frame and of the stretch up to the next frame, in any channel.
std::vector<double> FramePeaks(const Audio& audio, bool loops) {
  static const Taps kTaps = MakeTaps();
  const std::size_t frames = audio.samples.size() / audio.channels;
  constexpr double kNoPeak = 1e-9;  ///< Above 0, so that silence asks for no gain.
  std::vector<double> peaks(frames, kNoPeak);
  // One channel at a time, with what lies beyond either end: silence, or the loop's other end.
  std::vector<double> line(frames + 2 * kInterpolationReach);
  for (int channel = 0; channel < audio.channels; ++channel) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto frame = static_cast<std::ptrdiff_t>(i) - kInterpolationReach;
      // The remainder of a negative number is negative in C++, so the length is added and the
      // remainder taken again: in a loop of 100 frames, frame -8 becomes 92.
      const auto wrapped = (frame % static_cast<std::ptrdiff_t>(frames) + static_cast<std::ptrdiff_t>(frames)) %
                           static_cast<std::ptrdiff_t>(frames);
      const bool inside = frame >= 0 && frame < static_cast<std::ptrdiff_t>(frames);
      line[i] = inside || loops ? audio.samples[static_cast<std::size_t>(wrapped) * audio.channels + channel] : 0.0;
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
      const double* nearby = &line[frame + 1];  // The first tap's sample, reach - 1 before the frame.
      double peak = std::abs(line[frame + kInterpolationReach]);
      for (const auto& taps : kTaps) {
        double point = 0;
        for (int tap = 0; tap < 2 * kInterpolationReach; ++tap) point += taps[tap] * nearby[tap];
        peak = std::max(peak, std::abs(point));
      }
      // The channels share one peak, so the limiter later turns them down together and the stereo
      // image does not shift.
      peaks[frame] = std::max(peaks[frame], peak);
    }
  }
  return peaks;
}

float Peak(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class OggEncoder {
 public:
  // The setup calls build on one another: the analysis state needs the chosen format, and the
  // block needs the state. The three Vorbis header packets must come before any audio, and
  // flushing them here makes the audio start on a page of its own, as the format demands.
  explicit OggEncoder(int channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, kVorbisQuality) != 0) {
      throw std::runtime_error("Vorbis refuses the format");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The stream's serial number is customarily random, which would change the bundle's hash on every build.
    ogg_stream_init(&stream_, 1);
    vorbis_comment comment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    TakePages(ogg_stream_flush);
  }
  OggEncoder(const OggEncoder&) = delete;
  OggEncoder& operator=(const OggEncoder&) = delete;
  // Releases in the reverse order of the setup, because the block refers to the analysis state and
  // that to the info.
  ~OggEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  /// No frames end the stream.
  void Write(const float* samples, int frames) {
    // The encoder lends one buffer per channel, so the samples are taken apart here: in stereo,
    // sample 5 goes to channel 1 at frame 2. Asking for 0 frames and reporting 0 written is how
    // libvorbis learns that the stream is over.
    float** channels = vorbis_analysis_buffer(&state_, frames);
    for (int i = 0; i < frames * info_.channels; ++i) channels[i % info_.channels][i / info_.channels] = samples[i];
    vorbis_analysis_wrote(&state_, frames);
    // A write may complete several blocks or none, as the encoder holds samples back until it has
    // enough of them.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  const std::string& bytes() const { return bytes_; }

 private:
  // Takes the libogg call as a parameter: flush forces out a page that is not yet full, while
  // pageout waits until enough data has gathered or the stream ends.
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_{};
  vorbis_dsp_state state_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string bytes_;
};

/// Hands vorbisfile the bytes of a stream in memory.
struct Reading {
  // A view, not a copy: the bytes must outlive the decoding.
  std::string_view bytes;
  std::size_t at = 0;

  // Follows the contract of fread: it returns whole items rather than bytes, and 0 once the bytes
  // run out, which vorbisfile takes as the end.
  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& reading = *static_cast<Reading*>(source);
    const std::size_t taken = std::min(size * count, reading.bytes.size() - reading.at);
    std::copy_n(reading.bytes.data() + reading.at, taken, static_cast<char*>(out));
    reading.at += taken;
    return taken / size;
  }
};

}  // namespace

// The remainder wraps a tail longer than the loop round as often as needed: with a length of 10,
// sample 23 lands on 3. Reads come from beyond the loop and writes go inside it, so nothing is
// added twice. Audio shorter than the loop is filled up with silence. The loop must last at least
// one frame, as its length is the divisor.
void CloseLoop(Audio& audio, double seconds) {
  const std::size_t length = FramesIn(seconds) * audio.channels;
  for (std::size_t i = length; i < audio.samples.size(); ++i) audio.samples[i % length] += audio.samples[i];
  audio.samples.resize(length);
}

// The threshold is relative, about 54 dB below the clip's own peak, so a quiet clip keeps its tail
// too. The length also shrinks to a multiple of the channel count, which keeps the interleaving
// intact. In a silent clip the threshold is 0 and nothing lies below it, so the length stays.
void TrimTail(Audio& audio) {
  const float audible = Peak(audio) * kAudible;
  std::size_t length = audio.samples.size();
  while (length > 0 && (std::abs(audio.samples[length - 1]) < audible || length % audio.channels != 0)) --length;
  audio.samples.resize(length);
  // The last tenth fades in a straight line, counted back from the end: of 1000 samples, the last
  // is multiplied by 0 and sample 900 by 0.99. Below 10 samples there is no fade, and so no
  // division by 0.
  const std::size_t fade = length / 10;
  for (std::size_t i = 0; i < fade; ++i)
    audio.samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Adds the channels without halving, so a sound in the centre doubles and may pass 1. Samples are
// floats and the level is set afterwards, so nothing is clipped here.
void MixToMono(Audio& audio) {
  std::vector<float> mono(audio.samples.size() / audio.channels);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) mono[i / audio.channels] += audio.samples[i];
  audio = {1, std::move(mono)};
}

void RideLevel(Audio& audio) {
  constexpr double kHopSeconds = 0.1;
  constexpr double kStrength = 0.5;    ///< Of the way from a passage's loudness to the whole's.
  constexpr double kMostDecibels = 5;  ///< Either way.
  constexpr int kSmoothingHops = 5;    ///< Either side.
  const double whole = Measure(audio, false).integrated;
  const std::vector<double> loudness = ShortTermLoudness(audio, kHopSeconds, true);
  const auto hops = static_cast<std::ptrdiff_t>(loudness.size());
  // Wraps in both directions, so that the smoothing and the glide at the end of the loop use its
  // beginning.
  const auto hop_at = [&](std::ptrdiff_t hop) { return static_cast<std::size_t>((hop % hops + hops) % hops); };
  std::vector<double> wanted(loudness.size());
  for (std::size_t hop = 0; hop < loudness.size(); ++hop) {
    // A silent passage reads -inf and keeps the 0 dB it was initialised with, instead of being
    // pushed to the limit.
    if (std::isfinite(loudness[hop])) {
      // With the whole at -20 LUFS, a passage at -26 is lifted by 3 dB; one at -34 would get 7 and
      // is held to 5.
      wanted[hop] = std::clamp(kStrength * (whole - loudness[hop]), -kMostDecibels, kMostDecibels);
    }
  }
  std::vector<double> gains(loudness.size());
  for (std::ptrdiff_t hop = 0; hop < hops; ++hop) {
    double sum = 0;
    for (std::ptrdiff_t near = hop - kSmoothingHops; near <= hop + kSmoothingHops; ++near) sum += wanted[hop_at(near)];
    // The mean is taken over 11 hops, about 1.1 s, and in decibels; only then does it become a
    // factor.
    gains[hop] = std::pow(10, sum / (2 * kSmoothingHops + 1) / 20);
  }
  // Rounded by the same function as the hop in ShortTermLoudness, so that gains and readings stay
  // aligned over a long piece.
  const double hop_frames = static_cast<double>(FramesIn(kHopSeconds));
  for (std::size_t frame = 0; frame < audio.samples.size() / audio.channels; ++frame) {
    // Frame 4800 lies at place 1.5, so its gain is halfway between those of hops 1 and 2. Without
    // the glide, the gain would step at the hops.
    const double place = static_cast<double>(frame) / hop_frames;
    const auto hop = static_cast<std::ptrdiff_t>(place);
    const auto gain =
        static_cast<float>(std::lerp(gains[hop_at(hop)], gains[hop_at(hop + 1)], place - static_cast<double>(hop)));
    for (int channel = 0; channel < audio.channels; ++channel) audio.samples[frame * audio.channels + channel] *= gain;
  }
}

void Brighten(Audio& audio, double hertz, double decibels) {
  for (int channel = 0; channel < audio.channels; ++channel) {
    // A new filter for each channel, because its state must not carry one channel's samples into
    // the next.
    Biquad shelf = Biquad::HighShelf(hertz, decibels);
    for (std::size_t i = channel; i < audio.samples.size(); i += audio.channels) {
      audio.samples[i] = static_cast<float>(shelf.Next(audio.samples[i]));
    }
  }
}

// The peaks are read from the member, not from the parameter, which has been moved from by then.
// This relies on audio_ and loops_ being declared before peaks_.
Limiter::Limiter(Audio audio, bool loops)
    : audio_(std::move(audio)), loops_(loops), peaks_(FramePeaks(audio_, loops_)) {}

// Works on a copy and scales the stored peaks by the gain, so repeated calls start from the same
// untouched clip and do not build on each other.
Audio Limiter::Amplified(double decibels, double ceiling_decibels) const {
  Audio audio = audio_;
  const bool loops = loops_;
  const std::size_t frames = audio.samples.size() / audio.channels;
  if (frames == 0) return audio;
  const auto gain_before = std::pow(10, decibels / 20);
  for (float& sample : audio.samples) sample = static_cast<float>(sample * gain_before);
  const std::size_t lookahead = std::min(FramesIn(kLookaheadSeconds), frames);
  const double ceiling = std::pow(10, ceiling_decibels / 20);
  // Maps a frame beyond the end to the loop's start, or to the last frame of a clip that does not
  // loop.
  const auto at = [&](std::size_t frame) { return loops ? frame % frames : std::min(frame, frames - 1); };

  // The gain each frame may have at most, and then the least of those in the frames just ahead.
  std::vector<double> allowed(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    // At +6 dB a peak of 0.8 would reach 1.6; under a ceiling of -1.5 dB, or 0.84, the frame may
    // have a gain of 0.53. The 1 keeps the limiter from lifting quiet frames.
    allowed[frame] = std::min(1.0, ceiling / (gain_before * peaks_[frame]));
  }
  std::vector<double> ahead(frames);
  std::deque<std::size_t> window;  // Frames whose allowance rises from front to back.
  // Runs backwards and starts a lookahead past the end, so that the window is already filled when
  // the last real frame is reached. A frame whose allowance is no lower than that of an earlier
  // one can no longer be the minimum and is dropped, which keeps the whole pass linear in the
  // clip's length.
  for (std::size_t frame = frames + lookahead; frame-- > 0;) {
    while (!window.empty() && allowed[at(window.back())] >= allowed[at(frame)]) window.pop_back();
    window.push_back(frame);
    while (window.front() > frame + lookahead) window.pop_front();
    if (frame < frames) ahead[frame] = allowed[at(window.front())];
  }
  // The gain falls at once and recovers slowly; a loop goes round twice, so that its start knows its end.
  const double recovery = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
  std::vector<double> held(frames);
  double gain = 1;
  // The second round begins with the gain the first one ended on and overwrites its results.
  for (int round = loops ? 2 : 1; round-- > 0;) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      gain = std::min(ahead[frame], gain + (1 - gain) * recovery);
      held[frame] = gain;
    }
  }
  // Averaged over the lookahead, the gain glides down and has reached each peak's allowance by the time it comes.
  double sum = 0;
  // Fills the average with the gains before the first frame: the loop's end, or 1 where nothing
  // came before. The lookahead was capped at the clip's length, so the index stays in range.
  for (std::size_t frame = 0; frame < lookahead; ++frame) sum += loops ? held[frames - 1 - frame] : 1;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    // The sum covers the 64 gains up to and including this frame. For a peak at frame 1000 the
    // lowered allowance reaches back to frame 936, so the gains of 937 to 1000 all respect it, and
    // so does their mean.
    sum += held[frame] - (frame >= lookahead ? held[frame - lookahead] : loops ? held[frames - lookahead + frame] : 1);
    const auto smooth = static_cast<float>(sum / static_cast<double>(lookahead));
    for (int channel = 0; channel < audio.channels; ++channel)
      audio.samples[frame * audio.channels + channel] *= smooth;
  }
  return audio;
}

std::string EncodeOgg(const Audio& audio) {
  constexpr int kChunk = 4096;
  OggEncoder encoder(audio.channels);
  const int frames = static_cast<int>(audio.samples.size()) / audio.channels;
  for (int frame = 0; frame < frames; frame += kChunk) {
    // The last chunk is what remains: 10000 frames go in as 4096, 4096 and 1808.
    encoder.Write(&audio.samples[static_cast<std::size_t>(frame) * audio.channels], std::min(kChunk, frames - frame));
  }
  // Ends the stream and drains the blocks still held back, so it must come before the bytes are
  // taken.
  encoder.Write(nullptr, 0);
  return encoder.bytes();
}

Audio DecodeOgg(std::string_view bytes) {
  Reading reading{bytes};
  OggVorbis_File file;
  // Without a seek callback vorbisfile reads the stream straight through, and without a close
  // callback the bytes stay the caller's.
  if (ov_open_callbacks(&reading, &file, nullptr, 0, {&Reading::Read, nullptr, nullptr, nullptr}) != 0) {
    throw std::runtime_error("it is not Ogg Vorbis");
  }
  // Set up only after a successful open, and releases the decoder on the throws below as well as
  // on return.
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closing(&file, ov_clear);
  const vorbis_info* info = ov_info(&file, -1);
  if (info->rate != kSampleRate) throw std::runtime_error("it is not at the builder's sample rate");
  Audio audio{info->channels, {}};
  float** channels = nullptr;
  int section = 0;
  // A positive result is a number of frames, which may be fewer than asked for; 0 is the end and a
  // negative one an error.
  for (long frames; (frames = ov_read_float(&file, &channels, 4096, &section)) != 0;) {
    if (frames < 0) throw std::runtime_error("the stream is damaged");
    for (long frame = 0; frame < frames; ++frame) {
      for (int channel = 0; channel < audio.channels; ++channel) audio.samples.push_back(channels[channel][frame]);
    }
  }
  return audio;
}

}  // namespace cd::content

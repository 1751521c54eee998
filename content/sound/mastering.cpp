#include "content/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace cd::content {
namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr double kHighestPeak = 0.8;
constexpr double kSilence = 0.002;
constexpr float kVorbisQuality = 0.2f;

float Peak(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class OggEncoder {
 public:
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
  ~OggEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  /// No frames end the stream.
  void Write(const float* samples, int frames) {
    float** channels = vorbis_analysis_buffer(&state_, frames);
    for (int i = 0; i < frames * info_.channels; ++i) channels[i % info_.channels][i / info_.channels] = samples[i];
    vorbis_analysis_wrote(&state_, frames);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  const std::string& bytes() const { return bytes_; }

 private:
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

}  // namespace

void CloseLoop(Audio& audio, double seconds) {
  const std::size_t length = FramesIn(seconds) * audio.channels;
  for (std::size_t i = length; i < audio.samples.size(); ++i) audio.samples[i % length] += audio.samples[i];
  audio.samples.resize(length);
}

void TrimTail(Audio& audio) {
  const float audible = Peak(audio) / 60;
  std::size_t length = audio.samples.size();
  while (length > 0 && (std::abs(audio.samples[length - 1]) < audible || length % audio.channels != 0)) --length;
  audio.samples.resize(length);
  const std::size_t fade = length / 10;
  for (std::size_t i = 0; i < fade; ++i)
    audio.samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void MixToMono(Audio& audio) {
  std::vector<float> mono(audio.samples.size() / audio.channels);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) mono[i / audio.channels] += audio.samples[i];
  audio = {1, std::move(mono)};
}

void Level(Audio& audio, double level, double window_seconds) {
  const double peak = Peak(audio);
  if (!(peak > kSilence)) throw std::runtime_error("it is silent");
  const std::size_t window = FramesIn(window_seconds) * audio.channels;
  double energy = 0;
  double most_energy = 0;
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    energy += std::pow(audio.samples[i], 2) - (i < window ? 0 : std::pow(audio.samples[i - window], 2));
    most_energy = std::max(most_energy, energy);
  }
  const double gain = std::min(level / std::sqrt(most_energy / static_cast<double>(window)), kHighestPeak / peak);
  for (float& sample : audio.samples) sample *= static_cast<float>(gain);
}

std::string EncodeOgg(const Audio& audio) {
  constexpr int kChunk = 4096;
  OggEncoder encoder(audio.channels);
  const int frames = static_cast<int>(audio.samples.size()) / audio.channels;
  for (int frame = 0; frame < frames; frame += kChunk) {
    encoder.Write(&audio.samples[static_cast<std::size_t>(frame) * audio.channels], std::min(kChunk, frames - frame));
  }
  encoder.Write(nullptr, 0);
  return encoder.bytes();
}

}  // namespace cd::content

/*
 * Finds a sound's length from its container's headers, without decoding any audio. Load picks the
 * reader by the first four bytes, and a length of 0 stands for every kind of failure, so the
 * length is also the test of whether the bytes are accepted.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace cd {
namespace {

/// The little-endian number at `offset`; 0 beyond the end.
template <typename T>
T NumberAt(std::string_view bytes, std::size_t offset) {
  T value = 0;
  // Copied because the offset need not be aligned for T. The bytes are taken in the host's order,
  // so the host must be little-endian.
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

double WaveSeconds(std::string_view bytes) {
  constexpr std::size_t kFirstChunk = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kByteRateInFormat = 8;
  std::uint32_t bytes_per_second = 0;
  for (std::size_t at = kFirstChunk; at + kChunkHeader <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = NumberAt<std::uint32_t>(bytes, at + 4);
    if (id == "fmt ") bytes_per_second = NumberAt<std::uint32_t>(bytes, at + kChunkHeader + kByteRateInFormat);
    // The format chunk must have come first, as it holds the divisor: 352800 bytes at 176400 a
    // second last 2 seconds.
    if (id == "data" && bytes_per_second > 0) return static_cast<double>(size) / bytes_per_second;
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += kChunkHeader + size + size % 2;
  }
  return 0.0;
}

// The first packet gives the sample rate, and the last page's position is the number of samples.
double VorbisSeconds(std::string_view bytes) {
  constexpr std::size_t kRateInHeader = 12;
  constexpr std::size_t kPositionInPage = 6;
  const std::size_t header = bytes.find("\x01vorbis");
  if (header == std::string_view::npos) return 0.0;
  const auto rate = NumberAt<std::uint32_t>(bytes, header + kRateInHeader);
  // Load has checked that the bytes begin with this page mark, so the search finds at least one. A
  // last position of 96000 at a rate of 48000 gives 2 seconds.
  const auto samples = NumberAt<std::int64_t>(bytes, bytes.rfind("OggS") + kPositionInPage);
  return rate > 0 ? static_cast<double>(samples) / rate : 0.0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string name, std::string bytes) {
  std::shared_ptr<AudioClip> clip(new AudioClip);
  if (bytes.starts_with("RIFF")) clip->seconds_ = WaveSeconds(bytes);
  if (bytes.starts_with("OggS")) clip->seconds_ = VorbisSeconds(bytes);
  if (clip->seconds_ <= 0.0) return nullptr;
  clip->name_ = std::move(name);
  // Moved only now, since the readers above needed the bytes.
  clip->bytes_ = std::move(bytes);
  return clip;
}

}  // namespace cd

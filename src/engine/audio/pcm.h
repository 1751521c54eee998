// Clips turned into samples for the mix: stereo, 32-bit float, at the mix's rate, interleaved.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace cd {

inline constexpr int kMixChannels = 2;

/// A whole clip, decoded once.
struct Pcm {
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / kMixChannels; }
};

/// Null when the clip's bytes cannot be decoded.
std::shared_ptr<const Pcm> Decode(const AudioClip& clip, int rate);

/// A long clip, decoded as it plays. Looping, its end joins its beginning with nothing lost between them.
class PcmStream {
 public:
  /// Null when the clip is no Ogg Vorbis.
  static std::unique_ptr<PcmStream> Open(std::shared_ptr<AudioClip> clip, int rate, bool loop);
  ~PcmStream();
  PcmStream(const PcmStream&) = delete;
  PcmStream& operator=(const PcmStream&) = delete;

  /// Fills `out` from its start and gives the number of frames written: fewer than asked only at the end.
  std::size_t Read(std::span<float> out);

 private:
  PcmStream() = default;
  /// False at the end of a clip that does not loop.
  bool DecodeMore();

  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<OggVorbis_File> file_;
  _SDL_AudioStream* converter_ = nullptr;
  std::vector<float> interleaved_;
  std::size_t read_at_ = 0;
  bool loop_ = false;
  bool ended_ = false;
};

}  // namespace cd

// The sound device. Until it is opened, and when it cannot be, everything here does nothing.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace cd {

class Mixer final : public EngineSystem {
 public:
  explicit Mixer(Engine& /*engine*/) {}
  ~Mixer() override;

  /// False when the machine has no sound.
  bool OpenDevice();
  /// Silences everything while the app is in the background.
  void Suspend(bool suspended);

  int NewChannel() { return channels_++; }
  void Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
  void Stop(int channel);
  void SetPaused(int channel, bool paused);
  void SetVolume(int channel, float volume);

 private:
  static constexpr int kNoChannel = -1;

  bool open_ = false;
  bool suspended_ = false;
  int channels_ = 0;
  std::map<std::shared_ptr<AudioClip>, Mix_Chunk*> decoded_;
  // A long clip is decoded as it plays. There is one such stream, and it stands in for its source's channel.
  _Mix_Music* stream_ = nullptr;
  std::shared_ptr<AudioClip> streamed_clip_;
  int streamed_channel_ = kNoChannel;
};

}  // namespace cd

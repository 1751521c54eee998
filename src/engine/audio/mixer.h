// The sound device and what plays on it. Until it is opened, and when it cannot be, everything here does nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mix_bus.h"
#include "engine/core/engine.h"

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
  /// With `fade_in` the clip rises from silence over that many seconds, while the channel's last clip fades out.
  void Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float fade_in = 0.0f);
  /// The clip fades out over `fade` seconds.
  void Stop(int channel, float fade = MixBus::kStopFade);
  void SetPaused(int channel, bool paused);
  void SetVolume(int channel, float volume);
  void SetGroup(int channel, MixGroup group);
  /// The group that the mix plays the channel in; none before the device is open.
  std::optional<MixGroup> GroupOf(int channel) const;

 private:
  static void Fill(void* mixer, unsigned char* stream, int length);
  /// The decoded clip, from the few kept at hand or decoded now.
  std::shared_ptr<const Pcm> Decoded(const std::shared_ptr<AudioClip>& clip);
  /// Runs `change` on the mix while the device waits for it.
  void Change(const auto& change);

  std::uint32_t device_ = 0;
  int channels_ = 0;
  std::vector<MixGroup> groups_;
  std::unique_ptr<MixBus> bus_;
  // The most recently played short clips, the latest last.
  std::vector<std::pair<std::shared_ptr<AudioClip>, std::shared_ptr<const Pcm>>> decoded_;
};

}  // namespace cd

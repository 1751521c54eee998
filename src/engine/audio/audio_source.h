// Plays one clip at a time. Whether it is playing follows the real clock, so a clip takes its time with or without a
// sound device.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mix_bus.h"
#include "engine/core/component.h"

namespace cd {

class AudioSource final : public Component {
 public:
  /// Starts `clip` from its beginning, in place of what was playing. A null clip only stops that.
  void Play(std::shared_ptr<AudioClip> clip, bool loop = false);
  /// As Play, but what was playing fades out while `clip` fades in, both over `seconds`.
  void CrossfadeTo(std::shared_ptr<AudioClip> clip, bool loop, float seconds);
  void Stop();
  void SetPaused(bool paused);
  /// 0 to 1.
  void SetVolume(float volume);
  /// The music is ducked while a voice speaks.
  void SetGroup(MixGroup group);

  /// True from the call of Play to the clip's end, but not while paused.
  bool playing() const;
  float volume() const { return volume_; }
  /// The last clip given to Play, also after it has ended.
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  void OnCreated() override;
  void OnDestroyed() override { Stop(); }

 private:
  void Start(std::shared_ptr<AudioClip> clip, bool loop, float fade);

  std::shared_ptr<AudioClip> clip_;
  int channel_ = 0;
  float volume_ = 1.0f;
  double ends_at_ = 0.0;
  std::optional<double> left_when_paused_;
};

}  // namespace cd

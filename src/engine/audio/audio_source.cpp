/*
 * Drives one mixer channel and keeps its own record of when the clip ends on the real clock. Play
 * and CrossfadeTo share Start, which differs for them only in the fade; pausing turns the end time
 * into time left, and resuming turns it back.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/mixer.h"

namespace cd {

void AudioSource::OnCreated() { channel_ = engine().Get<Mixer>().NewChannel(); }

void AudioSource::Play(std::shared_ptr<AudioClip> clip, bool loop) { Start(std::move(clip), loop, 0.0f); }

void AudioSource::CrossfadeTo(std::shared_ptr<AudioClip> clip, bool loop, float seconds) {
  Start(std::move(clip), loop, seconds);
}

void AudioSource::Start(std::shared_ptr<AudioClip> clip, bool loop, float fade) {
  ends_at_ = 0.0;
  left_when_paused_.reset();
  engine().Get<Mixer>().Stop(channel_, fade > 0.0f ? fade : MixBus::kStopFade);
  clip_ = std::move(clip);
  if (!clip_) return;
  // An endless loop also survives a pause, as infinity less the present time is still infinity.
  ends_at_ = loop ? std::numeric_limits<double>::infinity() : engine().time().real() + clip_->seconds();
  engine().Get<Mixer>().Play(channel_, clip_, loop, volume_, fade);
}

void AudioSource::Stop() {
  ends_at_ = 0.0;
  left_when_paused_.reset();
  engine().Get<Mixer>().Stop(channel_);
}

void AudioSource::SetPaused(bool paused) {
  const double now = engine().time().real();
  // Paused at 10 with the end at 13, it keeps 3; resumed at 20, it ends at 23. A second pause
  // finds nothing playing and leaves the saved time alone.
  if (paused && playing()) left_when_paused_ = std::exchange(ends_at_, 0.0) - now;
  if (!paused && left_when_paused_) ends_at_ = now + *std::exchange(left_when_paused_, std::nullopt);
  engine().Get<Mixer>().SetPaused(channel_, paused);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  engine().Get<Mixer>().SetVolume(channel_, volume);
}

void AudioSource::SetGroup(MixGroup group) { engine().Get<Mixer>().SetGroup(channel_, group); }

bool AudioSource::playing() const { return engine().time().real() < ends_at_; }

}  // namespace cd

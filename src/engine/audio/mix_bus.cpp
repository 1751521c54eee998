/*
 * Mixes the playing voices into one stereo block. The control methods mostly set where a level
 * should glide to, and Render moves the levels frame by frame: first the ducking of the music,
 * then each voice through Add, then the master level and last the limiter. A stopped voice loses
 * its channel at once but stays in the list until it has faded out.
 */
#include "engine/audio/mix_bus.h"

#include <algorithm>

namespace cd {
namespace {

/// Volume changes glide this long, so a tween that sets the volume each frame leaves no steps in the sound.
constexpr float kVolumeGlide = 0.02f;
// The music gives way to a voice quickly and comes back five times more slowly.
constexpr float kDuckAttack = 0.08f;
constexpr float kDuckRelease = 0.4f;
/// Frames that one call usually asks for; more are made room for when asked.
constexpr std::size_t kUsualFrames = 4096;

}  // namespace

void MixBus::Glide::To(float to, float seconds, int rate) {
  target = to;
  if (seconds <= 0.0f) {
    value = to;
    step = 0.0f;
  } else {
    // Measured from the present value, so a new target in mid-glide bends the level without a
    // jump. From 1 to 0 in 0.02 seconds at 48000 frames a second is 960 steps.
    step = std::abs(to - value) / (seconds * static_cast<float>(rate));
  }
}

float MixBus::Glide::Next() {
  // The limits make the value land exactly on the target, which Add needs for its comparison with
  // 0.
  if (value < target) value = std::min(target, value + step);
  if (value > target) value = std::max(target, value - step);
  return value;
}

MixBus::MixBus(int rate) : rate_(rate), limiter_(rate, kCeiling) {
  duck_.To(1.0f, 0.0f, rate);
  master_.To(1.0f, 0.0f, rate);
  source_.reserve(kUsualFrames * kMixChannels);
  music_gain_.reserve(kUsualFrames);
}

// The pointer leads into `voices_`, so it must not be kept across a Start or Render, which add and
// remove voices.
MixBus::Voice* MixBus::Find(int channel) {
  const auto found = std::ranges::find(voices_, channel, &Voice::channel);
  return found == voices_.end() ? nullptr : &*found;
}

MixGroup MixBus::GroupOf(int channel) const {
  return channel >= 0 && channel < std::ssize(groups_) ? groups_[channel] : MixGroup::Effect;
}

// Suspending holds the music in its place, while other voices run on under a master level of 0.
bool MixBus::Held(const Voice& voice) const { return voice.paused || (suspended_ && voice.group == MixGroup::Music); }

// Every change of pause, volume, channel or suspension has to be followed by this call, or the
// level keeps its old target. `volume` itself is left alone, so a resumed voice knows where to
// return.
void MixBus::Retarget(Voice& voice, float seconds) {
  voice.level.To(voice.stopping() || Held(voice) ? 0.0f : voice.volume, seconds, rate_);
}

MixBus::Voice& MixBus::Start(int channel, float volume, float fade_in) {
  // The old voice is released before the new one takes the channel, so the two can overlap in a
  // crossfade.
  Stop(channel);
  Voice& voice = voices_.emplace_back();
  voice.channel = channel;
  // The group is copied here: a later SetGroup counts from the channel's next start, not for the
  // voice already playing.
  voice.group = GroupOf(channel);
  voice.volume = volume;
  voice.level.value = fade_in > 0.0f ? 0.0f : volume;
  // Music started while suspended gets a target of 0 here and waits at its beginning.
  Retarget(voice, fade_in);
  return voice;
}

void MixBus::Play(int channel, std::shared_ptr<const Pcm> pcm, bool loop, float volume, float fade_in) {
  if (!pcm) return Stop(channel);
  Voice& voice = Start(channel, volume, fade_in);
  voice.pcm = std::move(pcm);
  voice.loop = loop;
}

void MixBus::Play(int channel, std::unique_ptr<PcmStream> stream, float volume, float fade_in) {
  if (!stream) return Stop(channel);
  Start(channel, volume, fade_in).stream = std::move(stream);
}

void MixBus::Stop(int channel, float fade) {
  if (Voice* voice = Find(channel)) {
    voice->channel = Voice::kReleased;
    Retarget(*voice, fade);
  }
}

void MixBus::SetPaused(int channel, bool paused) {
  if (Voice* voice = Find(channel)) {
    voice->paused = paused;
    Retarget(*voice, kStopFade);
  }
}

void MixBus::SetVolume(int channel, float volume) {
  if (Voice* voice = Find(channel)) {
    voice->volume = volume;
    Retarget(*voice, kVolumeGlide);
  }
}

void MixBus::SetGroup(int channel, MixGroup group) {
  // Channels skipped over become effects: setting channel 5 with 2 entries makes 6.
  if (channel >= std::ssize(groups_)) groups_.resize(channel + 1, MixGroup::Effect);
  groups_[channel] = group;
}

void MixBus::Suspend(bool suspended) {
  suspended_ = suspended;
  master_.To(suspended ? 0.0f : 1.0f, kStopFade, rate_);
  for (Voice& voice : voices_) Retarget(voice, kStopFade);
}

// Returns false when the voice is finished and is to be removed.
bool MixBus::Add(Voice& voice, std::span<float> mix) {
  const std::size_t frames = mix.size() / kMixChannels;
  // A stopped clip ends once it has faded out, paused or not; a paused one keeps its place; one at no volume goes on
  // unheard.
  const auto faded = [&voice] { return voice.level.value == 0.0f && voice.level.target == 0.0f; };
  if (faded() && (voice.stopping() || Held(voice))) return !voice.stopping();
  std::size_t streamed = 0;
  if (voice.stream) {
    source_.resize(mix.size());
    // A short read means the end of the stream: if 100 frames come back, the voice is dropped at
    // frame 100.
    streamed = voice.stream->Read(source_);
  }
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const float* sample = nullptr;
    if (voice.pcm) {
      if (voice.at >= voice.pcm->frames()) {
        // A loop wraps within the block, so it has no gap. An empty clip has to end even when
        // looped, as it has no sample to return to.
        if (!voice.loop || voice.pcm->frames() == 0) return false;
        voice.at = 0;
      }
      sample = &voice.pcm->samples[voice.at++ * kMixChannels];
    } else {
      if (frame >= streamed) return false;
      sample = &source_[frame * kMixChannels];
    }
    // Render must have filled `music_gain_` for this block before any music is added.
    const float gain = voice.level.Next() * (voice.group == MixGroup::Music ? music_gain_[frame] : 1.0f);
    for (int channel = 0; channel < kMixChannels; ++channel)
      mix[frame * kMixChannels + channel] += sample[channel] * gain;
    // Leaves in mid-block as soon as the fade is complete, so a held clip does not move on unheard
    // through the rest of the block.
    if (faded() && (voice.stopping() || Held(voice))) return !voice.stopping();
  }
  return true;
}

void MixBus::Render(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  const std::size_t frames = stereo.size() / kMixChannels;
  const bool speaking = std::ranges::any_of(voices_, [](const Voice& voice) {
    return voice.group == MixGroup::Voice && !voice.stopping() && !voice.paused && voice.volume > 0.0f;
  });
  const float duck_to = speaking ? kDuckGain : 1.0f;
  // Only on a change: calling To for each block would measure the step anew from the distance
  // left, and the glide would grow ever slower.
  if (duck_.target != duck_to) duck_.To(duck_to, speaking ? kDuckAttack : kDuckRelease, rate_);
  music_gain_.resize(frames);
  // Worked out once per frame for the whole block, since Next moves the glide on and several music
  // voices may share it.
  for (float& gain : music_gain_) gain = duck_.Next();

  // The predicate does the mixing: each voice is added once, and those that report their end are
  // removed.
  std::erase_if(voices_, [&](Voice& voice) { return !Add(voice, stereo); });
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const float master = master_.Next() * kHeadroom;
    for (int channel = 0; channel < kMixChannels; ++channel) stereo[frame * kMixChannels + channel] *= master;
  }
  // Last, because only the finished sum shows whether the voices together exceed the ceiling.
  limiter_.Process(stereo);
}

}  // namespace cd

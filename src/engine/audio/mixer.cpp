/*
 * Opens the SDL audio device and lets its callback pull the mix out of a `MixBus`. Calls on the
 * mixer reach the bus under the device lock, mostly through `Change`, so that the callback never
 * meets a half-made change. Decoding a clip and opening a stream happen before that lock is taken.
 * Groups are also kept here, because they may be set before there is a bus.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include <SDL.h>

namespace cd {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// Longer clips are decoded as they play.
constexpr double kLongestDecodedClip = 8.0;
// Eight seconds at 44100 Hz take 8 * 44100 * 2 * 4 bytes, about 2.8 MB, so 24 such clips hold
// about 68 MB.
constexpr std::size_t kDecodedKept = 24;

}  // namespace

// Closing the device ends the callback while `bus_`, which is destroyed after this body, still
// exists.
Mixer::~Mixer() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kMixChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &Mixer::Fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // SDL converts to whatever the device takes, except the rate, which the mix adopts.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device opens paused, so `Fill` cannot run before the bus exists and has its groups; no
  // lock is needed until the unpausing below.
  bus_ = std::make_unique<MixBus>(obtained.freq);
  // Only the channels given a group have one; the others carry effects, which is what the bus takes them for.
  for (int channel = 0; channel < std::ssize(groups_); ++channel) bus_->SetGroup(channel, groups_[channel]);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Mixer::Fill(void* mixer, unsigned char* stream, int length) {
  // `length` counts bytes: 8192 of them are 2048 floats, or 1024 stereo frames.
  static_cast<Mixer*>(mixer)->bus_->Render({reinterpret_cast<float*>(stream), length / sizeof(float)});
}

void Mixer::Change(const auto& change) {
  if (!bus_) return;
  SDL_LockAudioDevice(device_);
  change(*bus_);
  SDL_UnlockAudioDevice(device_);
}

void Mixer::Suspend(bool suspended) {
  Change([&](MixBus& bus) { bus.Suspend(suspended); });
}

std::shared_ptr<const Pcm> Mixer::Decoded(const std::shared_ptr<AudioClip>& clip) {
  const auto kept = std::ranges::find(decoded_, clip, [](const auto& entry) { return entry.first; });
  if (kept != decoded_.end()) {
    // A hit moves to the back: A, B, C becomes B, C, A when A is played. The front entry is thus
    // the one unused for longest, and the first to be dropped.
    std::rotate(kept, kept + 1, decoded_.end());
    return decoded_.back().second;
  }
  if (decoded_.size() >= kDecodedKept) decoded_.erase(decoded_.begin());
  decoded_.emplace_back(clip, Decode(*clip, bus_->rate()));
  return decoded_.back().second;
}

void Mixer::Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float fade_in) {
  if (!bus_) return;
  if (!clip) return Stop(channel);
  std::unique_ptr<PcmStream> stream;
  // `Open` gives null for a WAV, which is then decoded whole however long it is.
  if (clip->seconds() > kLongestDecodedClip) stream = PcmStream::Open(clip, bus_->rate(), loop);
  if (stream) return Change([&](MixBus& bus) { bus.Play(channel, std::move(stream), volume, fade_in); });
  std::shared_ptr<const Pcm> pcm = Decoded(clip);
  Change([&](MixBus& bus) { bus.Play(channel, std::move(pcm), loop, volume, fade_in); });
}

void Mixer::Stop(int channel, float fade) {
  Change([&](MixBus& bus) { bus.Stop(channel, fade); });
}

void Mixer::SetPaused(int channel, bool paused) {
  Change([&](MixBus& bus) { bus.SetPaused(channel, paused); });
}

void Mixer::SetVolume(int channel, float volume) {
  Change([&](MixBus& bus) { bus.SetVolume(channel, std::clamp(volume, 0.0f, 1.0f)); });
}

std::optional<MixGroup> Mixer::GroupOf(int channel) const {
  if (!bus_) return std::nullopt;
  SDL_LockAudioDevice(device_);
  const MixGroup group = bus_->GroupOf(channel);
  SDL_UnlockAudioDevice(device_);
  return group;
}

void Mixer::SetGroup(int channel, MixGroup group) {
  if (channel >= std::ssize(groups_)) groups_.resize(channel + 1, MixGroup::Effect);
  groups_[channel] = group;
  Change([&](MixBus& bus) { bus.SetGroup(channel, group); });
}

}  // namespace cd

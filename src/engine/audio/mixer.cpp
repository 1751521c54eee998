#include "engine/audio/mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace cd {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr double kLongestDecodedClip = 8.0;

SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
}

}  // namespace

Mixer::~Mixer() {
  if (!open_) return;
  Stop(streamed_channel_);
  for (const auto& [clip, chunk] : decoded_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  return open_;
}

void Mixer::Suspend(bool suspended) {
  if (!open_ || std::exchange(suspended_, suspended) == suspended) return;
  Mix_MasterVolume(suspended ? 0 : MIX_MAX_VOLUME);
  SetPaused(streamed_channel_, suspended);
}

void Mixer::Play(int channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  if (!open_) return;
  if (Mix_AllocateChannels(-1) < channels_) Mix_AllocateChannels(channels_);
  Stop(channel);
  if (clip->seconds() > kLongestDecodedClip) {
    if (stream_) Stop(streamed_channel_);
    stream_ = Mix_LoadMUS_RW(Reader(*clip), /*freesrc=*/1);
    streamed_clip_ = clip;
    streamed_channel_ = channel;
    SetVolume(channel, volume);
    if (stream_) Mix_PlayMusic(stream_, loop ? -1 : 1);
  } else {
    Mix_Chunk*& chunk = decoded_[clip];
    if (!chunk) chunk = Mix_LoadWAV_RW(Reader(*clip), /*freesrc=*/1);
    SetVolume(channel, volume);
    if (chunk) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }
}

void Mixer::Stop(int channel) {
  if (!open_) return;
  if (channel == streamed_channel_) {
    Mix_FreeMusic(std::exchange(stream_, nullptr));
    streamed_clip_ = nullptr;
    streamed_channel_ = kNoChannel;
  } else {
    Mix_HaltChannel(channel);
  }
}

void Mixer::SetPaused(int channel, bool paused) {
  if (!open_) return;
  if (channel == streamed_channel_) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void Mixer::SetVolume(int channel, float volume) {
  if (!open_) return;
  const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  channel == streamed_channel_ ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

}  // namespace cd

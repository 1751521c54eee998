// The mix itself: every sounding clip added up in floating point, each with a gain that glides rather than jumps, the
// music ducked under voices, and the look-ahead limiter over the sum. It needs no sound device: the device's callback
// calls `Render`, and so can a test.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/pcm.h"

namespace cd {

/// What a channel carries, for the ducking.
enum class MixGroup { Effect, Music, Voice };

class MixBus {
 public:
  /// The limiter's ceiling, -1.5 dBFS.
  static constexpr float kCeiling = 0.841f;
  /// The whole mix is turned down by 1 dB, so that a clip alone, whose peaks may reach -1 dBFS, passes the limiter
  /// untouched.
  static constexpr float kHeadroom = 0.891f;
  /// The music while a voice speaks, -5 dB.
  static constexpr float kDuckGain = 0.562f;
  /// How long a stop or a cut takes to fall silent, in seconds.
  static constexpr float kStopFade = 0.03f;

  explicit MixBus(int rate);

  int rate() const { return rate_; }

  /// Starts a clip on `channel` in place of what it played, which fades out meanwhile. With `fade_in` the new clip
  /// rises from silence over that many seconds.
  void Play(int channel, std::shared_ptr<const Pcm> pcm, bool loop, float volume, float fade_in = 0.0f);
  void Play(int channel, std::unique_ptr<PcmStream> stream, float volume, float fade_in = 0.0f);
  /// Fades the channel's clip out over `fade` seconds, after which it is gone.
  void Stop(int channel, float fade = kStopFade);
  void SetPaused(int channel, bool paused);
  /// 0 to 1; the change glides over a few milliseconds.
  void SetVolume(int channel, float volume);
  void SetGroup(int channel, MixGroup group);
  /// Effect for a channel that was never given a group.
  MixGroup GroupOf(int channel) const;
  /// Fades everything to silence, and holds the music where it is.
  void Suspend(bool suspended);

  /// Writes the next interleaved stereo frames of the mix.
  void Render(std::span<float> stereo);

  /// The limiter's lowest gain since the last call, 1 when it had nothing to do.
  float TakeLowestGain() { return limiter_.TakeLowestGain(); }
  /// Clips still sounding, those fading out included.
  std::size_t sounding() const { return voices_.size(); }

 private:
  /// A gain that moves toward its target in a straight line.
  struct Glide {
    float value = 0.0f;
    float target = 0.0f;
    float step = 0.0f;

    void To(float to, float seconds, int rate);
    float Next();
  };

  struct Voice {
    static constexpr int kReleased = -1;

    int channel = kReleased;
    MixGroup group = MixGroup::Effect;
    std::shared_ptr<const Pcm> pcm;
    std::unique_ptr<PcmStream> stream;
    std::size_t at = 0;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
    Glide level;

    bool stopping() const { return channel == kReleased; }
  };

  Voice* Find(int channel);
  Voice& Start(int channel, float volume, float fade_in);
  /// Paused, or music while the app is away.
  bool Held(const Voice& voice) const;
  void Retarget(Voice& voice, float seconds);
  /// Adds the voice into `mix`; false once it has ended.
  bool Add(Voice& voice, std::span<float> mix);

  int rate_;
  std::vector<Voice> voices_;
  std::vector<MixGroup> groups_;
  Glide duck_;
  Glide master_;
  bool suspended_ = false;
  std::vector<float> source_;
  std::vector<float> music_gain_;
  Limiter limiter_;
};

}  // namespace cd

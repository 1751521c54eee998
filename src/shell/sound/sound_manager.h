// The audio service: music, sound effects and voices. A clip that cannot be found plays as silence.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/tween.h"
#include "platform/save_store.h"
#include "shell/sound/sound_lists.h"

namespace cd {

class AssetManager;

class SoundManager : public Component {
 public:
  static constexpr float kFullVolume = 100.0f;
  static constexpr std::size_t kSeSources = 16;
  static constexpr std::size_t kVoiceSources = 2;

  SoundManager(SaveStore& save, AssetManager& assets) : save_(save), assets_(assets) {}
  void OnCreated() override;
  /// Takes the volumes from the save, storing full ones where there are none.
  void ReadVolumes();

  /// Loops. The music that is already in place is never restarted.
  void PlayBGM(Bgm num) { PlayBGM(ClipName(num)); }
  void PlayBGM(std::string_view name) { PlayMusic(name, /*loop=*/true); }
  void PlayBGMOnce(Bgm num) { PlayBGMOnce(ClipName(num)); }
  void PlayBGMOnce(std::string_view name) { PlayMusic(name, /*loop=*/false); }
  void StopBGM();
  /// Fades the music out and stops it. The volume stays down until `SetBGM`.
  void FadeOut();
  /// True lets the music play on; false pauses it.
  void PauseBGM(bool play);

  /// On the first idle source; dropped when all are busy, and when two copies of the clip began in this frame
  /// already. A `name` stands in for a number that is not built in.
  void PlaySE(Se num, std::string_view name = {});
  /// "heal", "buf", "poison", "damaged", "paralysis" or "shoot_magic".
  void PlayEffectSE(std::string_view name);
  void StopSE();

  /// `who` is the voice source, 0 or 1; a new voice cuts that source's last one short.
  void PlayVoice(std::string_view name, int who = 0);
  void PlayCharacterVoice(std::string_view code, CharaVoiceKind kind, int who = 0);
  void StopVoice();

  /// From 0 to 100. The caller saves the value.
  void SetBGM(float volume);
  void SetSE(float volume);
  void SetVoice(float volume);

  const AudioSource& BGMsource() const { return *bgm_source_; }
  const std::array<AudioSource*, kSeSources>& SEsources() const { return se_sources_; }
  const std::array<AudioSource*, kVoiceSources>& Voicesources() const { return voice_sources_; }

  /// Told of every sound effect and effect sound that starts, as "bundle/clip".
  std::function<void(std::string_view clip)> on_started;

 private:
  void PlayMusic(std::string_view name, bool loop);
  void PlayOnIdleSource(std::shared_ptr<AudioClip> clip, std::string_view bundle);
  /// False for a copy beyond those a frame may begin.
  bool TakeStart(const std::shared_ptr<AudioClip>& clip);
  std::shared_ptr<AudioClip> BuiltInClip(Se num);

  SaveStore& save_;
  AssetManager& assets_;
  AudioSource* bgm_source_ = nullptr;
  std::array<AudioSource*, kSeSources> se_sources_{};
  std::array<AudioSource*, kVoiceSources> voice_sources_{};
  std::optional<Tween> fade_;
  std::map<Se, std::shared_ptr<AudioClip>> built_in_;
  long started_frame_ = -1;
  std::vector<const AudioClip*> started_;
};

}  // namespace cd

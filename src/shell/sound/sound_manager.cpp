/*
 * Plays music on one source, effects on a pool of sources and voices on two fixed ones, all made
 * in OnCreated, which must run before anything is played. Clips come from asset bundles, or from
 * the engine's resources for the built-in effects. Music passes through PlayMusic, which first
 * settles an earlier fade; effects pass through PlayOnIdleSource, which limits the copies of a
 * clip in one frame.
 */
#include "shell/sound/sound_manager.h"

#include "data/save_keys.h"
#include "shell/assets/asset_manager.h"
#include "ui/ui_sound.h"

namespace cd {
namespace {

constexpr float kFadeSeconds = 2.0f;
/// One piece of music gives way to the next over this long.
constexpr float kCrossfadeSeconds = 0.8f;
/// More copies of one clip, begun together, would only be louder.
constexpr int kCopiesPerFrame = 2;

}  // namespace

void SoundManager::OnCreated() {
  bgm_source_ = &node().Add<AudioSource>();
  bgm_source_->SetGroup(MixGroup::Music);
  for (AudioSource*& source : se_sources_) source = &node().Add<AudioSource>();
  for (AudioSource*& source : voice_sources_) {
    source = &node().Add<AudioSource>();
    source->SetGroup(MixGroup::Voice);
  }
  ReadVolumes();
  engine().Get<UiSounds>().play_se = [this](int se_num) { PlaySE(static_cast<Se>(se_num)); };
}

void SoundManager::ReadVolumes() {
  // The music key stands for all three: if it is missing, full volume is written under each key in
  // one transaction.
  if (!save_.Exists(save_bgm)) {
    save_.Transaction([this] {
      for (const std::string_view key : {save_bgm, save_voice, save_se}) save_.Save(key, kFullVolume);
    });
  }
  SetBGM(save_.Load<float>(save_bgm).value_or(kFullVolume));
  SetSE(save_.Load<float>(save_se).value_or(kFullVolume));
  SetVoice(save_.Load<float>(save_voice).value_or(kFullVolume));
}

void SoundManager::PlayMusic(std::string_view name, bool loop) {
  // `fade_` stays set after a fade has ended, so this runs then too. The tween is killed first, or
  // its steps and its final stop could hit the music that starts below.
  if (fade_) {
    std::exchange(fade_, std::nullopt)->Kill();
    StopBGM();
  }
  std::shared_ptr<AudioClip> clip = assets_.GetAudioFromBundle("bgm", name);
  // Clips are compared by address. Asking for the music already in place changes nothing, not even
  // whether it loops.
  if (clip == bgm_source_->clip()) return;
  // Music that is still sounding makes way for the next; after a stop or an end the next simply begins.
  if (clip && bgm_source_->playing()) {
    bgm_source_->CrossfadeTo(std::move(clip), loop, kCrossfadeSeconds);
  } else {
    bgm_source_->Play(std::move(clip), loop);
  }
}

void SoundManager::StopBGM() { bgm_source_->Play(nullptr); }

void SoundManager::FadeOut() {
  const auto set_volume = [this](float volume) { bgm_source_->SetVolume(volume); };
  fade_ = TweenFloat(*this, 1.0f, 0.0f, kFadeSeconds, set_volume).OnComplete([this] { StopBGM(); });
}

void SoundManager::PauseBGM(bool play) { bgm_source_->SetPaused(!play); }

void SoundManager::PlaySE(Se num, std::string_view name) {
  PlayOnIdleSource(
      IsBuiltIn(num) ? BuiltInClip(num) : assets_.GetAudioFromBundle("se", name.empty() ? ClipName(num) : name),
      IsBuiltIn(num) ? "resources" : "se");
}

void SoundManager::PlayEffectSE(std::string_view name) {
  PlayOnIdleSource(assets_.GetAudioFromBundle("effect", name), "effect");
}

void SoundManager::StopSE() {
  for (AudioSource* source : se_sources_) source->Play(nullptr);
}

void SoundManager::PlayVoice(std::string_view name, int who) {
  if (who >= 0 && who < std::ssize(voice_sources_))
    voice_sources_[who]->Play(assets_.GetAudioFromBundle("voice", name));
}

void SoundManager::PlayCharacterVoice(std::string_view code, CharaVoiceKind kind, int who) {
  PlayVoice(CharacterVoiceName(code, kind, engine().random()), who);
}

void SoundManager::StopVoice() {
  for (AudioSource* source : voice_sources_) source->Play(nullptr);
}

// The setting is scaled down to a fraction: 50 becomes 0.5.
void SoundManager::SetBGM(float volume) { bgm_source_->SetVolume(volume / kFullVolume); }

void SoundManager::SetSE(float volume) {
  for (AudioSource* source : se_sources_) source->SetVolume(volume / kFullVolume);
}

void SoundManager::SetVoice(float volume) {
  for (AudioSource* source : voice_sources_) source->SetVolume(volume / kFullVolume);
}

void SoundManager::PlayOnIdleSource(std::shared_ptr<AudioClip> clip, std::string_view bundle) {
  const auto idle = std::ranges::find(se_sources_, false, &AudioSource::playing);
  // The idle source is checked first, so that a sound dropped for want of one does not use up the
  // frame's allowance.
  if (idle == se_sources_.end() || !TakeStart(clip)) return;
  if (clip && on_started) on_started(fmt::format("{}/{}", bundle, clip->name()));
  (*idle)->Play(std::move(clip));
}

bool SoundManager::TakeStart(const std::shared_ptr<AudioClip>& clip) {
  // A null clip is let through uncounted, and `on_started` is not told of it.
  if (!clip) return true;
  if (const long frame = engine().time().frame(); frame != started_frame_) {
    started_frame_ = frame;
    started_.clear();
  }
  // With two copies listed, a third in the same frame is refused; the list starts afresh with the
  // first clip of another frame.
  if (std::ranges::count(started_, clip.get()) >= kCopiesPerFrame) return false;
  started_.push_back(clip.get());
  return true;
}

std::shared_ptr<AudioClip> SoundManager::BuiltInClip(Se num) {
  std::shared_ptr<AudioClip>& clip = built_in_[num];
  // A null clip is not remembered as a failure: the next call tries to load it again.
  if (!clip) clip = AudioClip::Load(std::string(ClipName(num)), engine().resources().Read(ClipName(num)).value_or(""));
  return clip;
}

}  // namespace cd

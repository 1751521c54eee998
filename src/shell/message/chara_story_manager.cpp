/*
 * Steps through the rows of a conversation, one for each Advance, and types each into the box of
 * its speaker. Present sets up the figures, voice and typewriter for a row, Update carries the
 * typed text to the box, and TapNext either hurries the line or advances. `speaking_` links them:
 * it points into `speakers_`, or is null.
 */
#include "shell/message/chara_story_manager.h"

#include "engine/render/animator.h"
#include "shell/sound/sound_manager.h"

namespace cd {

CharaStoryManager::CharaStoryManager(SoundManager& sound, const MessageBox& messdialog1, const MessageBox& messdialog2)
    : sound_(sound), speakers_{{{.box = messdialog1}, {.box = messdialog2}}} {}

void CharaStoryManager::MessageStartList(const std::vector<StoryItem>& rows, Handle<Animator> anim1,
                                         Handle<Animator> anim2, Handle<BlendShapeAnim> bsa1,
                                         Handle<BlendShapeAnim> bsa2) {
  speakers_[0].anim = std::move(anim1);
  speakers_[1].anim = std::move(anim2);
  speakers_[0].bsa = std::move(bsa1);
  speakers_[1].bsa = std::move(bsa2);
  next_text_.assign(rows.begin(), rows.end());
  on_ = true;
  Advance();
}

void CharaStoryManager::TapNext() {
  if (on_) IsCompleteDisplayText() ? Advance() : typewriter_.Hurry();
}

bool CharaStoryManager::IsCompleteDisplayText() const {
  return typewriter_.IsCompleteDisplayText(engine().time().now());
}

void CharaStoryManager::Update() {
  std::optional<std::string> shown = on_ ? typewriter_.Update(engine().time().now()) : std::nullopt;
  // A row without a speaker still runs the typewriter, but its text is shown nowhere.
  if (!shown || !speaking_) return;
  speaking_->box.label.SetTyped(std::move(*shown), typewriter_.line());
  speaking_->box.next_mark.SetActive(typewriter_.finished());
  if (typewriter_.finished() && speaking_->bsa) speaking_->bsa->Voice(false);
}

void CharaStoryManager::Advance() {
  for (Speaker& speaker : speakers_) {
    speaker.box.panel.SetActive(false);
    speaker.box.label.SetText({});
  }
  if (next_text_.empty()) {
    // Cleared before the callback, so that the callback may start another conversation and leave
    // it running.
    on_ = false;
    if (CharaStoryComplete) CharaStoryComplete();
    return;
  }
  Present(next_text_.front());
  // Popped only now, because Present works on a reference to the front row.
  next_text_.pop_front();
}

void CharaStoryManager::Present(const StoryItem& row) {
  // Speakers 1 and 2 become indexes 0 and 1. Both figures play their animations below, whoever
  // speaks.
  speaking_ = row.speaker == 1 || row.speaker == 2 ? &speakers_[row.speaker - 1] : nullptr;
  if (speaking_) speaking_->box.panel.SetActive(true);
  if (speaking_ && speaking_->bsa) speaking_->bsa->Voice(true);
  if (speakers_[0].anim) speakers_[0].anim->Play(row.anim);
  if (speakers_[1].anim) speakers_[1].anim->Play(row.anim2);
  if (!row.voice.empty()) sound_.PlayVoice(row.voice, row.speaker - 1);
  typewriter_.StartLine(row.text, engine().time().now());
}

}  // namespace cd

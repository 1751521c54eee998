/*
 * Feeds queued lines to the typewriter one at a time and copies what it has typed into the box.
 * Update stops the mouth when a line is fully typed, and TapNext sets it moving again for the
 * next.
 */
#include "shell/message/message_controller.h"

namespace cd {

void MessageController::MessageStart(std::string line) {
  next_text_.push_back(std::move(line));
  StartNextLine();
}

void MessageController::MessageStartList(const std::vector<std::string>& lines) {
  box_.label.SetText({});
  now_num_ = 0;
  next_text_.insert(next_text_.end(), lines.begin(), lines.end());
  if (next_text_.empty()) return Finish();
  StartNextLine();
  if (bsa) bsa->Voice(true);
}

void MessageController::TapNext() {
  if (!on_) return;
  if (!IsCompleteDisplayText()) return typewriter_.Hurry();
  if (next_text_.empty()) return Finish();
  ++now_num_;
  if (bsa) bsa->Voice(true);
  // The first line gets no call: a list of three lines gives 1 and then 2.
  if (StoryVoice) StoryVoice(now_num_);
  StartNextLine();
}

bool MessageController::IsCompleteDisplayText() const {
  return typewriter_.IsCompleteDisplayText(engine().time().now());
}

void MessageController::Update() {
  if (!on_) return;
  std::optional<std::string> shown = typewriter_.Update(engine().time().now());
  // Nothing comes back while the number of typed letters is unchanged, so the label is not set
  // again.
  if (!shown) return;
  box_.label.SetTyped(std::move(*shown), typewriter_.line());
  box_.next_mark.SetActive(typewriter_.finished());
  if (typewriter_.finished() && bsa) bsa->Voice(false);
}

void MessageController::StartNextLine() {
  on_ = true;
  typewriter_.StartLine(std::move(next_text_.front()), engine().time().now());
  next_text_.pop_front();
}

void MessageController::Finish() {
  // Cleared before the callback, which may therefore start new lines at once.
  on_ = false;
  if (CompleteWait) CompleteWait();
}

}  // namespace cd

// Types a queue of lines into a message box. A tap completes the line, and the next one goes on.
//
//   MessageBox box = AddMessageBox(screen, {16, 740, -16, kMessageBoxHeight});
//   auto& message = box.panel.Add<MessageController>(box);
//   message.CompleteWait = [this] { CompleteWait(); };
//   AddTapArea(screen, {}, "TapNext", [&message] { message.TapNext(); });
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/message/blend_shape_anim.h"
#include "shell/message/message_view.h"
#include "shell/message/typewriter.h"

namespace cd {

class MessageController : public Component {
 public:
  explicit MessageController(const MessageBox& box) : box_(box) {}

  /// Queues one line and starts the first queued one, without clearing the label or moving a mouth.
  void MessageStart(std::string line);
  /// Queues the lines and starts the first queued one. With nothing to say it ends at once.
  void MessageStartList(const std::vector<std::string>& lines);
  void TapNext();

  bool on() const { return on_; }
  bool IsCompleteDisplayText() const;

  void Update() override;

  /// Called with its number before each line after the first. May be unset.
  std::function<void(int)> StoryVoice;
  /// Called at the tap after the last line.
  std::function<void()> CompleteWait;
  /// The face whose mouth moves while a line is typed. May be empty.
  Handle<BlendShapeAnim> bsa;

 private:
  void StartNextLine();
  void Finish();

  MessageBox box_;
  Typewriter typewriter_;
  std::deque<std::string> next_text_;
  int now_num_ = 0;
  bool on_ = false;
};

}  // namespace cd

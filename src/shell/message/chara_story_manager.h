// Plays a conversation of two figures, each with a message box and a voice source of its own.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "data/master_tables.h"
#include "shell/message/blend_shape_anim.h"
#include "shell/message/message_view.h"
#include "shell/message/typewriter.h"

namespace cd {

class Animator;
class SoundManager;

/// It shows and hides the two boxes, so it must sit on neither of them.
class CharaStoryManager : public Component {
 public:
  CharaStoryManager(SoundManager& sound, const MessageBox& messdialog1, const MessageBox& messdialog2);

  /// Any of the handles may be empty. Without rows it ends at once.
  void MessageStartList(const std::vector<StoryItem>& rows, Handle<Animator> anim1, Handle<Animator> anim2,
                        Handle<BlendShapeAnim> bsa1, Handle<BlendShapeAnim> bsa2);
  void TapNext();

  bool on() const { return on_; }
  bool IsCompleteDisplayText() const;

  void Update() override;

  /// Called at the tap after the last row.
  std::function<void()> CharaStoryComplete;

 private:
  struct Speaker {
    MessageBox box;
    Handle<Animator> anim;
    Handle<BlendShapeAnim> bsa;
  };

  /// Goes on to the next row, or ends.
  void Advance();
  void Present(const StoryItem& row);

  SoundManager& sound_;
  std::array<Speaker, 2> speakers_;
  /// Null for a row that names neither of the two.
  Speaker* speaking_ = nullptr;
  Typewriter typewriter_;
  std::deque<StoryItem> next_text_;
  bool on_ = false;
};

}  // namespace cd

// The panels of the dialog service, above every scene.
#pragma once

#include <functional>

#include "shell/message/message_controller.h"

namespace cd {

class AssetManager;

enum class DialogResult { Yes = 0, No = 1 };

struct ButtonDialogView {
  Node& root;
  Text& title;
  Text& message;
  Button& ok;
  Button* cancel = nullptr;
  /// Stands above a message of one line.
  Image* picture = nullptr;
};

/// Where the box of a talk dialog stands from: over the foot of the screen, where talk goes, or high up, which leaves
/// the foot in view.
inline constexpr float kTalkTop = 690;
inline constexpr float kRaisedTalkTop = 130;

struct TalkDialogView {
  void PlaceAt(float top) const;

  Node& root;
  MessageController& message;
  MessageBox box;
  Image* icon;
};

struct DialogView {
  TalkDialogView chara;
  TalkDialogView system;
  ButtonDialogView one_button;
  ButtonDialogView two_buttons;
  ButtonDialogView long_text;
  Node& overlay;
  Node& gauge_panel;
  Gauge& gage;
  Text& gage_txt;
};

/// Everything starts hidden.
DialogView BuildDialogView(Node& parent, AssetManager& assets, const std::function<void(DialogResult)>& on_result);

}  // namespace cd

// The panel that covers the quest scene while its floors are built.
#pragma once

#include "shell/assets/asset_manager.h"
#include "shell/message/message_controller.h"

namespace cd::dungeon {

struct TipView {
  Node& root;
  Image& portrait;
  MessageBox box;
  MessageController& Message;
  Text& caption;
  Button& button;  ///< Covers the screen, and swallows touches even while it is not interactable.
};

TipView AddTipView(Node& parent, AssetManager& assets);

}  // namespace cd::dungeon

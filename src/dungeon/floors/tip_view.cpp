/*
 * Builds the loading panel from back to front, with backdrop, glow, portrait, message box and
 * flashing caption, and returns references to the parts the caller drives later.
 */
#include "dungeon/floors/tip_view.h"

#include "ui/motion.h"

namespace cd::dungeon {

TipView AddTipView(Node& parent, AssetManager& assets) {
  Node& root = AddCanvas(parent, "Tip", (theme::kScreenDepth + theme::kDialogDepth) / 2);
  Node& screen = AddBackdrop(root, "Backdrop", assets.Ui("bg_tip"));
  AddGlow(screen, {30, 130, 480, 480}, theme::kViolet.WithAlpha(0.45f));
  Image& portrait = AddPicture(screen, {30, 100, 480, 600});

  const MessageBox box = AddMessageBox(screen, {16, 650, -16, kMessageBoxHeight});
  auto& message = box.panel.Add<MessageController>(box);
  Text& caption = AddHeading(screen, {0, 870, 0, 48}, "Now Loading...");
  caption.node().Add<Flashing>(0.6f);

  // The capture refers to the component on the box's panel, not to a local, so it stays valid
  // after the return for as long as that component lives.
  Button& button = AddTapArea(screen, {}, "TipNext", [&message] { message.TapNext(); });
  return {root, portrait, box, message, caption, button};
}

}  // namespace cd::dungeon

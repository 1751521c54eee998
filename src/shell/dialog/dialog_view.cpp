/*
 * Builds the nodes of the dialogs, the loading overlay and the gauge, and returns them as
 * references in one DialogView. It keeps no state of its own: the nodes live on two canvases under
 * the given parent, the dialogs on one, and the overlay, gauge and tap effects on the other.
 * Answer buttons end in the `on_result` passed in, while taps on a talk dialog go to the
 * MessageController on its root.
 */
#include "shell/dialog/dialog_view.h"

#include "engine/ui/pointer.h"
#include "shell/assets/asset_manager.h"
#include "ui/gestures.h"
#include "ui/motion.h"

namespace cd {
namespace {

using OnResult = std::function<void(DialogResult)>;

constexpr float kWidth = 468;

// The capture copies the function that `on_result` refers to, so the button still works after the
// caller's own has gone. The label starts empty.
Button& AddAnswer(Node& panel, Area area, DialogResult result, const OnResult& on_result) {
  const bool yes = result == DialogResult::Yes;
  return AddButton(panel, area, {}, [=] { on_result(result); },
                   {.style = yes ? ButtonStyle::Primary : ButtonStyle::Secondary,
                    .sound = UiSound::None,
                    .name = yes ? "Yes" : "No"});
}

// Both layouts fill the 468 of the panel evenly. One button stands at 138, since 138 + 192 + 138 =
// 468; two stand at 32 and 244, with 20 between them and 32 left at the right.
ButtonDialogView AddButtonDialog(Node& canvas, bool two_buttons, const OnResult& on_result) {
  const Modal modal = AddModal(canvas, two_buttons ? "TwoButtonDialog" : "OneButtonDialog", {kWidth, 340}, " ");
  Text& message = AddLabel(modal.panel, {26, 82, -26, 160});
  Button* cancel = two_buttons ? &AddAnswer(modal.panel, {32, 254, 192, 56}, DialogResult::No, on_result) : nullptr;
  Button& ok = AddAnswer(modal.panel, {two_buttons ? 244 : 138, 254, 192, 56}, DialogResult::Yes, on_result);
  return {modal.root, modal.title, message, ok, cancel, &AddPicture(modal.panel, {202, 82, 64, 64})};
}

// `cancel` and `picture` keep their null defaults here, so code that takes any ButtonDialogView
// must test both.
ButtonDialogView AddLongDialog(Node& canvas, const OnResult& on_result) {
  const Modal modal = AddModal(canvas, "LongDialog", {kWidth, 640}, " ");
  AddPanel(modal.panel, {22, 84, -22, 454}, PanelStyle::Inset);
  Text& message = AddScrollText(modal.panel, {28, 90, -32, 442}, {});
  // A list of what was received, one to a line.
  message.format.align = Align::Top;
  return {modal.root, modal.title, message, AddAnswer(modal.panel, {138, 554, 192, 56}, DialogResult::Yes, on_result)};
}

// Shared by the first layout and `PlaceAt`, so that a moved box keeps its margins and height.
Area TalkArea(float top) { return {12, top, -12, kMessageBoxHeight}; }

// The controller and the tap area both belong to `root`, so the reference that the tap keeps does
// not outlive its target.
TalkDialogView AddTalkDialog(Node& canvas, bool with_icon) {
  Node& root = AddDim(canvas, with_icon ? "CharaDialog" : "SystemDialog", 0.25f);
  root.SetActive(false);
  const MessageBox box = AddMessageBox(root, TalkArea(kTalkTop));
  Image* icon = with_icon ? &AddPicture(box.panel, {14, -98, 116, 116}) : nullptr;
  // Moves the name plate clear of the portrait, which ends at 14 + 116 = 130.
  if (icon) box.speaker.widget().Place({138, -20, 170, 38});
  auto& message = root.Add<MessageController>(box);
  AddTapArea(root, {}, "TapNext", [&message] { message.TapNext(); });
  return {root, message, box, icon};
}

Node& AddOverlay(Node& canvas, AssetManager& assets) {
  Node& overlay = AddDim(canvas, "LoadingOverlay", 0.3f);
  // The taps of a player who does not wait for the loading are not meant for what it uncovers.
  overlay.Add<TouchSink>();
  overlay.SetActive(false);
  Node& plate = AddPanel(overlay, {316, 868, 208, 64}, PanelStyle::Card);
  AddPicture(plate, {12, 8, 48, 48}, assets.GetBuiltInSprite("emblem")).node().Add<Bob>(Vec2(0, 3));
  AddHeading(plate, {62, 0, -8, 0}, "Now Loading", 20).node().Add<Flashing>(0.5f, true);
  return overlay;
}

}  // namespace

// Only the panel is placed anew; the portrait, name plate and text are its children and move
// along. From 690 the box reaches down to 880, from 130 to 320.
void TalkDialogView::PlaceAt(float top) const { WidgetOf(box.panel).Place(TalkArea(top)); }

DialogView BuildDialogView(Node& parent, AssetManager& assets, const OnResult& on_result) {
  Node& dialogs = AddCanvas(parent, "Dialogs", theme::kDialogDepth);
  Node& top = AddCanvas(parent, "Overlay", theme::kOverlayDepth);
  Node& overlay = AddOverlay(top, assets);
  // A sibling of the overlay, so each is switched on its own. It ends at 16 + 290 = 306, 10 before
  // the overlay's plate, and both can be seen at once.
  Node& gauge_panel = AddPanel(top, {16, 868, 290, 64}, PanelStyle::Card, "LoadingGauge");
  gauge_panel.SetActive(false);
  AddGroup(top, "Taps").Add<TapEffect>(UiSound::Tap);
  // Braced initializers run in the order written, so the panels join the canvas from `chara` to
  // `long_text`.
  return {.chara = AddTalkDialog(dialogs, true),
          .system = AddTalkDialog(dialogs, false),
          .one_button = AddButtonDialog(dialogs, false, on_result),
          .two_buttons = AddButtonDialog(dialogs, true, on_result),
          .long_text = AddLongDialog(dialogs, on_result),
          .overlay = overlay,
          .gauge_panel = gauge_panel,
          .gage = AddGauge(gauge_panel, {16, 23, -76, 18}, theme::kGold),
          .gage_txt = AddLabel(gauge_panel, {218, 0, -6, 0}, {}, {.size = 18})};
}

}  // namespace cd

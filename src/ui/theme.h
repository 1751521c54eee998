// The parts that every screen is put together from. Each `Add…` makes one new last child of its parent (later ones lie
// on top) at an `Area`: {x, y, w, h} from the parent's top-left corner, on a screen of 540 x 960. `{}` fills the
// parent, and a w or h of 0 or less reaches to that far from the far edge. A parent is a node or any component of one.
//
//   Node& screen = AddBackdrop(AddCanvas(root, "Ui"), "Gifts");
//   AddTitleBar(screen, "プレゼント", [&] { home.Back(); });
//   Text& count = AddLabel(screen, {16, 68, -16, 24}, "3件", {.align = Align::Right, .color = theme::kMutedText});
//   ScrollView& list = AddScrollList(screen, {16, 100, -16, -100});
//   for (const Gift& gift : gifts) {
//     Button& row = AddRow(list.content(), 96, [&] { Receive(gift); });
//     AddPicture(row, {12, 12, 72, 72}, gift.icon);
//     AddLabel(row, {96, 14, -16, 30}, gift.title, {.font = Font::Bold, .align = Align::Left});
//     AddGauge(row, {96, 56, 200, 14}, theme::kGreen).fill_amount = 0.4f;
//   }
//   Button& all = AddButton(screen, {150, 880, 240, 56}, "一括受取", [&] { ReceiveAll(); }, {.icon = Icon::Gift});
//
//   Modal ask = AddModal(screen, "Confirm", {460, 300}, "確認");  // Hidden until `ask.root.SetActive(true)`.
//   AddLabel(ask.panel, {24, 84, -24, 110}, "受け取りますか？");
//   AddButton(ask.panel, {30, 216, 190, 56}, "いいえ", close, {.style = ButtonStyle::Secondary});
//
// Later: `count.SetText("2件")`, `all.SetInteractable(false)`, `all.node().SetActive(false)`, `list.Clear()`.
// Only backdrops, panels, modals, lists and controls stop touches (see `Widget::blocks`); the rest lets them through.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/palette.h"
#include "ui/ui_sound.h"

namespace cd {

using Action = std::function<void()>;

/// Lets a node, or any component of it, be given as a parent.
struct Parent {
  Parent(Node& parent) : node(parent) {}
  Parent(const Component& component) : node(component.node()) {}

  Node& node;
};

// ---- Containers ----

/// A sheet for widgets. One at `theme::kBackdropDepth` lies behind the 3D scene.
Node& AddCanvas(Parent parent, std::string name, float depth = theme::kScreenDepth);

/// Shows nothing: for what is shown, hidden, moved or faded (`WidgetOf(group).alpha`) together.
Node& AddGroup(Parent parent, std::string name, Area area = {});

/// A group that lines up its shown children, whose own x and y then do not matter:
/// `AddStack(panel, "Stars", {0, 40, 0, 24}, {.columns = LayoutRules::kOneRow, .fit = false})` is a centred row.
Node& AddStack(Parent parent, std::string name, Area area, const LayoutRules& rules = {.spacing = theme::kGap});

/// Fills the parent with `picture`, or with the night-time wallpaper while its `Image` has none.
Node& AddBackdrop(Parent parent, std::string name = "Backdrop", TexturePtr picture = nullptr);

enum class PanelStyle {
  Framed,  ///< A window with a gold frame and ornaments; keep 20 free at its edges.
  Card,    ///< A raised plate with a thin rim: a section, a row.
  Inset,   ///< A dark well inside another panel: for values, slots and descriptions. Lets touches through.
  Glass,   ///< Dark and translucent: over the 3D scene or a picture.
  Bar,     ///< A square-cornered strip with gold edges, across the screen: status bar, tab bar.
};
Node& AddPanel(Parent parent, Area area, PanelStyle style = PanelStyle::Framed, std::string name = "Panel");

/// Darkens the whole parent and swallows its touches; with `opacity` 0 it only swallows them.
Node& AddDim(Parent parent, std::string name, float opacity = 0.7f);

struct Modal {
  /// The dim layer, which starts hidden: show and hide this.
  Node& root;
  /// The framed panel in the middle, which pops up when shown.
  Node& panel;
  /// Takes the top `theme::kModalTitleHeight` of the panel, unless it is empty.
  Text& title;
};
/// With `on_close` the panel has a round button named "Close" on its corner.
Modal AddModal(Parent parent, std::string name, Vec2 size, std::string title = {}, Action on_close = {});

/// A strip of `theme::kTitleBarHeight` across the parent; with `on_back` it has a button named "Back". Returns the
/// title, whose node is the whole strip.
Text& AddTitleBar(Parent parent, std::string title, Action on_back = {}, float y = 0);

/// Rows added to `content()` line up from the top.
ScrollView& AddScrollList(Parent parent, Area area, float spacing = theme::kGap);
/// Cells added to `content()` fill `columns` equal columns.
ScrollView& AddScrollGrid(Parent parent, Area area, int columns, float spacing = theme::kGap);
/// A long text that scrolls: terms, help. Its scroll view is its node's grandparent.
Text& AddScrollText(Parent parent, Area area, std::string text, float size = 18);

// ---- Texts ----

struct TextStyle {
  float size = theme::kBody;
  Font font = Font::Regular;
  Align align = Align::Center;
  Color color = theme::kText;
  /// For text that stands on a picture or the 3D scene.
  bool outlined = false;
};
/// Wraps, then shrinks, to fit the area. Use `Align::TopLeft` for paragraphs and typewriters.
Text& AddLabel(Parent parent, Area area, std::string text = {}, const TextStyle& style = {});
/// Gold serif letters, outlined.
Text& AddHeading(Parent parent, Area area, std::string text, float size = theme::kHeading, Align align = Align::Center);
/// A small gold caption followed by a fading rule, over a part of a panel; about 28 high.
Text& AddSection(Parent parent, Area area, std::string text);
/// A well with a caption (or `Glyph(icon)`) at its left; returns the value at its right, whose node is the whole well.
Text& AddField(Parent parent, Area area, std::string caption, std::string value = {});
/// A coloured pill: "NEW", a count, a level; about 24 high. Its `Box` is on the same node.
Text& AddBadge(Parent parent, Area area, std::string text, Color color = theme::kRed, float size = theme::kSmall);
/// As large as the area. Change it with `SetText(Glyph(icon))`.
Text& AddIcon(Parent parent, Area area, Icon icon, Color color = theme::kGold);

// ---- Pictures and shapes ----

/// Keeps its proportions inside the area, and shows nothing until it has a `sprite`.
Image& AddPicture(Parent parent, Area area, TexturePtr sprite = nullptr);
/// A rounded shape in one `color`, which can be changed.
Box& AddShape(Parent parent, Area area, Color color, float radius = 8);
/// A glowing frame: the mark on what is selected, or on what to tap next.
Box& AddHighlight(Parent parent, Area area = {}, Color color = theme::kGold);
/// A soft round light, to go behind a reward or a figure.
Box& AddGlow(Parent parent, Area area, Color color = theme::kGold);
/// A gold rule with a diamond, centred across the parent at `y`.
Node& AddDivider(Parent parent, float y, float margin = 24);
/// Full at first; set `fill_amount` and `color`. A label may be added to it.
Gauge& AddGauge(Parent parent, Area area, Color color = theme::kGreen);
/// Shows what `camera` sees, at this place in the drawing order.
CameraView& AddCameraView(Parent parent, Area area, Camera& camera);

// ---- Controls ----

enum class ButtonStyle {
  Primary,    ///< Gold: the one thing the screen is for.
  Secondary,  ///< Indigo: everything else, and a tab that is not selected.
  Danger,     ///< Crimson: sell, retire, delete.
  Selected,   ///< A lit tab or toggle; it stays lit while it is not interactable.
  Quiet,      ///< Dark glass: over the 3D scene or a picture.
};

struct ButtonOptions {
  ButtonStyle style = ButtonStyle::Primary;
  /// Stands before the text.
  Icon icon = Icon::None;
  /// Use `UiSound::None` where the action plays its own.
  UiSound sound = UiSound::Decide;
  /// The node's name; the text when empty.
  std::string name;
};
/// At least 44 high; `theme::kButtonHeight` as a rule. Change its text through `label()`.
Button& AddButton(Parent parent, Area area, std::string text, Action action, const ButtonOptions& options = {});
/// Round when the area is square.
Button& AddIconButton(Parent parent, Area area, Icon icon, std::string name, Action action,
                      ButtonStyle style = ButtonStyle::Secondary, UiSound sound = UiSound::Decide);
void SetStyle(Button& button, ButtonStyle style);
/// A card that can be tapped, to be filled by the caller: a menu entry, a grid's cell. Silent unless given a sound.
Button& AddCardButton(Parent parent, Area area, std::string name, Action action = {}, UiSound sound = UiSound::None);
/// A card button named "Row", as wide as the list's content allows.
Button& AddRow(Parent content, float height, Action action = {}, UiSound sound = UiSound::None);
/// An invisible button; what is added to it is shaded while it is pressed. Silent unless given a sound.
Button& AddTapArea(Parent parent, Area area, std::string name, Action action = {}, UiSound sound = UiSound::None);
/// Whole numbers from `min` to `max`; about 44 high.
Slider& AddSlider(Parent parent, Area area, std::string name, float min, float max,
                  std::function<void(float)> on_change);

}  // namespace cd

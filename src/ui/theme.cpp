// The theme's containers, texts and shapes.
#include "ui/theme.h"

#include <cmath>

#include "engine/core/tween.h"
#include "ui/ornaments.h"

namespace cd {
namespace {

using namespace theme;

// Larger than half of any badge or glow, so that their ends become fully round.
constexpr float kPill = 1000;
constexpr Color kShadow = Color::Hex(0x000000, 0.55f);
constexpr Color kOutline = Color::Hex(0x120a26);
/// Keeps the rows' rims and shadows inside a list's clip.
constexpr Vec2 kListPadding{4, 6};

// A new style needs a case here, since running past the switch is undefined behaviour.
BoxStyle StyleOf(PanelStyle style) {
  switch (style) {
    case PanelStyle::Framed:
      return {.top = Color::Hex(0x352668),
              .bottom = Color::Hex(0x191238),
              .radius = 18,
              .border = 2.5f,
              .border_top = kPaleGold,
              .border_bottom = kDarkGold,
              .shadow = kShadow,
              .blur = 14,
              .drop = 5};
    case PanelStyle::Card:
      return {.top = Color::Hex(0x43337e),
              .bottom = Color::Hex(0x2a2059),
              .radius = 12,
              .border = 1.5f,
              .border_top = Color::Hex(0x9d88dc),
              .border_bottom = Color::Hex(0x54448f)};
    case PanelStyle::Inset:
      return {.top = kNight.WithAlpha(0.8f),
              .bottom = kNight.WithAlpha(0.6f),
              .radius = 10,
              .border = 1,
              .border_top = kShadow,
              .border_bottom = kMutedText.WithAlpha(0.3f)};
    case PanelStyle::Glass:
      return {.top = kIndigo.WithAlpha(0.84f),
              .bottom = kNight.WithAlpha(0.86f),
              .radius = 12,
              .border = 1.5f,
              .border_top = kGold.WithAlpha(0.75f),
              .border_bottom = kDarkGold.WithAlpha(0.6f)};
    case PanelStyle::Bar: return {.top = Color::Hex(0x33235f, 0.97f), .bottom = Color::Hex(0x161033, 0.97f)};
  }
  std::unreachable();
}

Node& AddBox(Parent parent, std::string name, Area area, const BoxStyle& style) {
  Node& node = AddGroup(parent, std::move(name), area);
  node.Add<Box>(style);
  return node;
}

/// Makes its node swell into place each time it is shown.
class PopUp : public Component {
  void OnEnabled() override {
    // A node shown again in the middle of its swell would otherwise have two tweens setting its
    // scale.
    pop_.Kill();
    node().SetLocalScale(0.88f);
    // OutBack goes slightly past full size before it settles. Real time keeps the swell at the
    // same pace when the game's speed changes.
    pop_ = TweenScale(*this, node(), Vec3(1), 0.16f).SetEase(Ease::OutBack).InRealTime();
  }

  Tween pop_;
};

ScrollView& AddScroller(Parent parent, Area area, const LayoutRules& rules) {
  auto& view = AddGroup(parent, "List", area).Add<ScrollView>();
  view.color = kGold.WithAlpha(0.7f);
  view.content().Add<Layout>(rules);
  return view;
}

Text& AddTextTo(Node& node, std::string text, const TextStyle& style) {
  auto& label = node.Add<Text>(std::move(text));
  label.format = {.font = style.font, .size = style.size, .align = style.align};
  label.color = style.color;
  // Set for plain text as well, so a caller that adds an outline later already has its colour.
  label.outline_color = kOutline;
  // A size of 44 gets an outline of 4; from 22 downwards it stays at 2, so that small text keeps a
  // visible rim.
  if (style.outlined) label.outline = std::max(2.0f, style.size / 11);
  return label;
}

// Replaces the font and colour that the text's style gave it, so it has to run after `AddTextTo`.
void Gild(Text& text) {
  text.format.font = Font::Serif;
  text.color = kPaleGold;
  text.foot_tint = {0.93f, 0.78f, 0.5f};
}

}  // namespace

Node& AddCanvas(Parent parent, std::string name, float depth) {
  return parent.node.AddChild(std::move(name)).Add<Canvas>(depth).node();
}

Node& AddGroup(Parent parent, std::string name, Area area) {
  return AddWidget(parent.node, std::move(name), area).node();
}

Node& AddStack(Parent parent, std::string name, Area area, const LayoutRules& rules) {
  return AddGroup(parent, std::move(name), area).Add<Layout>(rules).node();
}

Node& AddBackdrop(Parent parent, std::string name, TexturePtr picture) {
  Node& backdrop = AddGroup(parent, std::move(name));
  // Touches on the backdrop stop here and do not reach what lies behind it.
  WidgetOf(backdrop).blocks = true;
  backdrop.Add<Wallpaper>(std::move(picture));
  return backdrop;
}

Node& AddPanel(Parent parent, Area area, PanelStyle style, std::string name) {
  Node& panel = AddBox(parent, std::move(name), area, StyleOf(style));
  // An inset panel is a well within a row or a list, so it leaves touches to what it lies in.
  WidgetOf(panel).blocks = style != PanelStyle::Inset;
  if (style == PanelStyle::Framed) panel.Add<Ornament>(Ornament::Kind::Frame);
  if (style == PanelStyle::Bar) panel.Add<Ornament>(Ornament::Kind::Edges);
  return panel;
}

Node& AddDim(Parent parent, std::string name, float opacity) {
  Node& dim = AddBox(parent, std::move(name), {}, {.top = Color::Hex(0x05030f, opacity)});
  WidgetOf(dim).blocks = true;
  return dim;
}

// Gives back the dimmed root, the panel on it and the heading. Callers show and hide the whole
// modal through the root.
Modal AddModal(Parent parent, std::string name, Vec2 size, std::string title, Action on_close) {
  Node& root = AddDim(parent, std::move(name));
  // Switched off before the content is added, so nothing shows until a caller activates it, and
  // the panel swells each time that happens.
  root.SetActive(false);
  // Centres the panel: on a root of 1280 by 720, a panel of 600 by 400 gets its corner at (340,
  // 160). It is worked out once, from the root's size at this moment.
  const Vec2 corner = (WidgetOf(root).size() - size) / 2.0f;
  Node& panel = AddPanel(root, {corner.x, corner.y, size.x, size.y});
  panel.Add<PopUp>();
  // Without a title the divider is left out, but the heading is still made, because the result
  // holds a reference to it and its text can be set later.
  if (!title.empty()) AddDivider(panel, kModalTitleHeight - 6);
  // A negative width in an area is the gap left at the parent's right side, so this heading runs
  // from 40 to 40 short of the panel's edge.
  Text& heading = AddHeading(panel, {40, 16, -40, 42}, std::move(title));
  // Without `on_close` there is no button, and the caller has to provide another way out.
  if (on_close) {
    // Sits across the panel's corner: it reaches 8 past the right side and 10 above the top.
    AddIconButton(panel, {size.x - 40, -10, 48, 48}, Icon::Close, "Close", std::move(on_close), ButtonStyle::Secondary,
                  UiSound::Cancel);
  }
  return {root, panel, heading};
}

Text& AddTitleBar(Parent parent, std::string title, Action on_back, float y) {
  Node& bar = AddPanel(parent, {0, y, 0, kTitleBarHeight}, PanelStyle::Bar, "TitleBar");
  Text& text = AddTextTo(bar, std::move(title), {.size = 26, .outlined = true});
  Gild(text);
  // The back button ends at 10 + 60 = 70, so the title starts 6 after it. The margin applies to
  // both sides and keeps the title in the middle, with or without the button.
  text.margin = 76;
  if (on_back)
    AddIconButton(bar, {10, 6, 60, 46}, Icon::Back, "Back", std::move(on_back), ButtonStyle::Secondary,
                  UiSound::Cancel);
  return text;
}

// A list is a grid of one column, so both share their padding and scroller.
ScrollView& AddScrollList(Parent parent, Area area, float spacing) { return AddScrollGrid(parent, area, 1, spacing); }

ScrollView& AddScrollGrid(Parent parent, Area area, int columns, float spacing) {
  return AddScroller(parent, area, {.columns = columns, .spacing = spacing, .padding = kListPadding});
}

// Returns the text, not the list around it, so a caller can replace the wording and the page grows
// or shrinks with it.
Text& AddScrollText(Parent parent, Area area, std::string text, float size) {
  ScrollView& list = AddScrollList(parent, area);
  // At rest the window ends in the gap below the last line that it shows whole, so that no line is cut through.
  Widget& window = list.widget();
  const float pitch = size * TextFormat{}.line_spacing;
  // The last line needs only its own size and not a full pitch, hence the size taken off first and
  // the 1 added after. With a window 200 high, a size of 20 and a pitch of 30, 174 / 30 rounds
  // down to 5 and gives 6 lines.
  const float whole_lines = std::floor((window.size().y - kListPadding.y - size) / pitch) + 1;
  Area fitted = window.area();
  // Padding, the pitches before the last line, that line, and half the gap under it: in the same
  // example 6 + 150 + 20 + 5 = 181. Where the lines fill the window exactly, the result is half a
  // gap taller than the area asked for.
  fitted.h = kListPadding.y + (whole_lines - 1) * pitch + size + (pitch - size) / 2;
  window.Place(fitted);
  Text& page = AddLabel(list.content(), {8, 0, -8, 1}, std::move(text), {.size = size, .align = Align::TopLeft});
  page.GrowWithText();
  return page;
}

Text& AddLabel(Parent parent, Area area, std::string text, const TextStyle& style) {
  return AddTextTo(AddGroup(parent, "Label", area), std::move(text), style);
}

Text& AddHeading(Parent parent, Area area, std::string text, float size, Align align) {
  Text& heading = AddLabel(parent, area, std::move(text), {.size = size, .align = align, .outlined = true});
  // The gilding comes last, since the label's style would otherwise decide the font and colour.
  Gild(heading);
  return heading;
}

Text& AddSection(Parent parent, Area area, std::string text) {
  Text& caption =
      AddLabel(parent, area, std::move(text), {.size = 18, .font = Font::Bold, .align = Align::Left, .color = kGold});
  // The section's gem reaches from 1 to 11 at the left, so the caption starts 7 after it.
  caption.margin = 18;
  caption.node().Add<Ornament>(Ornament::Kind::Section);
  return caption;
}

Text& AddField(Parent parent, Area area, std::string caption, std::string value) {
  Node& well = AddPanel(parent, area, PanelStyle::Inset, "Field");
  // The value is the text on the well itself and the caption is a child, so the two share one line
  // from opposite ends. The value is returned, as it is the part that changes.
  Text& text = AddTextTo(well, std::move(value), {.font = Font::Bold, .align = Align::Right});
  text.margin = 12;
  AddLabel(well, {12, 0, 0, 0}, std::move(caption), {.size = 17, .align = Align::Left, .color = kMutedText});
  return text;
}

Text& AddBadge(Parent parent, Area area, std::string text, Color color, float size) {
  Node& pill =
      AddBox(parent, "Badge", area, {.top = {}, .bottom = {0.7f, 0.7f, 0.7f}, .radius = kPill, .gloss = 0.15f});
  pill.Get<Box>()->color = color;
  Text& label = AddTextTo(pill, std::move(text), {.size = size, .font = Font::Bold});
  // A badge stays on one line.
  label.format.wrap = false;
  label.margin = 4;
  label.outline = 1;
  label.outline_color = kOutline.WithAlpha(0.5f);
  return label;
}

Text& AddIcon(Parent parent, Area area, Icon icon, Color color) {
  Node& node = AddGroup(parent, "Icon", area);
  const Vec2 size = WidgetOf(node).size();
  // Sized by the shorter side, so the glyph fits an area that is not square.
  Text& glyph = AddTextTo(node, Glyph(icon), {.size = std::min(size.x, size.y), .color = color});
  // With shrinking on, a glyph whose line is taller than the area could come out smaller than
  // asked.
  glyph.format.shrink = false;
  return glyph;
}

Image& AddPicture(Parent parent, Area area, TexturePtr sprite) {
  return AddGroup(parent, "Picture", area).Add<Image>(std::move(sprite));
}

Box& AddShape(Parent parent, Area area, Color color, float radius) {
  Box& box = *AddBox(parent, "Shape", area, {.radius = radius}).Get<Box>();
  // The colour goes on the component and not into the style, so a caller can recolour the shape
  // through the returned box.
  box.color = color;
  return box;
}

Box& AddHighlight(Parent parent, Area area, Color color) {
  // The fill is nearly clear, so what lies under the highlight stays readable and the border does
  // the marking.
  const BoxStyle frame{.top = color.WithAlpha(0.08f),
                       .bottom = color.WithAlpha(0.22f),
                       .radius = 12,
                       .border = 3.5f,
                       .border_top = Lerp(color, Color(), 0.6f),
                       .border_bottom = color};
  return *AddBox(parent, "Highlight", area, frame).Get<Box>();
}

Box& AddGlow(Parent parent, Area area, Color color) {
  Node& glow = AddGroup(parent, "Glow", area);
  const Vec2 size = WidgetOf(glow).size();
  const float blur = std::min(size.x, size.y) / 4;
  // The box itself is clear and just its shadow is seen. The colour's own alpha scales the light,
  // so a half clear colour gives half the glow.
  const BoxStyle light{.top = {0, 0, 0, 0}, .radius = kPill, .shadow = color.WithAlpha(0.55f * color.a), .blur = blur};
  // The shadow spreads by the blur on each side, so the box is made smaller by twice that. An area
  // of 200 by 100 has a blur of 25 and a box of 150 by 50.
  WidgetOf(glow).SetSize(size - 2 * blur);
  return glow.Add<Box>(light);
}

Node& AddDivider(Parent parent, float y, float margin) {
  // The rule is drawn in the middle of its bounds, so starting 5 higher puts it on `y`. The height
  // of 10 just holds its gem, which reaches 5 each way.
  return AddGroup(parent, "Divider", {margin, y - 5, -margin, 10}).Add<Ornament>(Ornament::Kind::Rule).node();
}

Gauge& AddGauge(Parent parent, Area area, Color color) {
  auto& gauge = AddGroup(parent, "Gauge", area).Add<Gauge>();
  gauge.color = color;
  gauge.rim = kMutedText.WithAlpha(0.45f);
  return gauge;
}

CameraView& AddCameraView(Parent parent, Area area, Camera& camera) {
  return AddGroup(parent, "View", area).Add<CameraView>(camera);
}

Button& AddCardButton(Parent parent, Area area, std::string name, Action action, UiSound sound) {
  Button& card = AddTapArea(parent, area, std::move(name), std::move(action), sound);
  // Uses the look of a card panel without `AddPanel`, because the box must be on the button's own
  // node.
  card.node().Add<Box>(StyleOf(PanelStyle::Card));
  return card;
}

Button& AddRow(Parent content, float height, Action action, UiSound sound) {
  // Inset by the list's side padding, so that the row's rim is not cut by the clip. The row's
  // vertical place is left at 0 for the list's layout to set.
  return AddCardButton(content, {kListPadding.x, 0, -kListPadding.x, height}, "Row", std::move(action), sound);
}

}  // namespace cd

// The theme's buttons and sliders.
#include "ui/theme.h"

namespace cd {
namespace {

using namespace theme;

// `SetStyle` copies these onto the button's `Box` and `Text`, and leaves the radius, border width
// and shadow as they were.
struct ButtonLook {
  Color top;
  Color bottom;
  Color rim_top;
  Color rim_bottom;
  Color text;
};

// By ButtonStyle.
constexpr ButtonLook kButtonLooks[] = {
    {Color::Hex(0xf8dc8c), Color::Hex(0xd49a38), Color::Hex(0xfff6d8), Color::Hex(0x8a5a1c), Color::Hex(0x38200a)},
    {Color::Hex(0x54459e), Color::Hex(0x2f2568), Color::Hex(0xc3b2f2), Color::Hex(0x6a58b0), kText},
    {Color::Hex(0xdc4f60), Color::Hex(0x8e1f3c), Color::Hex(0xffc0c0), Color::Hex(0x701530), kText},
    {Color::Hex(0x9660d8), Color::Hex(0x572c9c), kPaleGold, kGold, kPaleGold},
    {kIndigo.WithAlpha(0.82f), kNight.WithAlpha(0.85f), kGold.WithAlpha(0.85f), kDarkGold.WithAlpha(0.8f), kText},
};

}  // namespace

Button& AddTapArea(Parent parent, Area area, std::string name, Action action, UiSound sound) {
  auto& button = AddGroup(parent, std::move(name), area).Add<Button>(std::move(action));
  // The sound system is looked up when the feedback runs, so a `play_se` plugged in after the
  // button was made is still heard.
  button.feedback = [&engine = button.engine(), sound] { engine.Get<UiSounds>().Play(sound); };
  return button;
}

Button& AddButton(Parent parent, Area area, std::string text, Action action, const ButtonOptions& options) {
  Button& button =
      AddTapArea(parent, area, options.name.empty() ? text : options.name, std::move(action), options.sound);
  button.node().Add<Box>(
      BoxStyle{.radius = 14, .border = 2, .shadow = {0, 0, 0, 0.45f}, .blur = 4, .drop = 3, .gloss = 0.14f});
  // The node was named above, so the glyph joins the label but not a name taken from the text.
  if (options.icon != Icon::None) text = Glyph(options.icon) + " " + text;
  auto& label = button.node().Add<Text>(std::move(text));
  // Measured on the widget, since the height in `area` may be 0 or less, a distance from the far
  // edge.
  const bool low = WidgetOf(button.node()).size().y < kButtonHeight;
  label.format = {.font = Font::Bold, .size = low ? 18.0f : 22.0f, .line_spacing = 1.15f, .wrap = false};
  label.margin = 8;
  SetStyle(button, options.style);
  return button;
}

// The glyph is the text of an ordinary button, whose letter size and margin are then replaced. At
// 60 x 60 the radius becomes 30 and the glyph 36; at 60 x 40 the corners keep their 14 and the
// glyph is 24.
Button& AddIconButton(Parent parent, Area area, Icon icon, std::string name, Action action, ButtonStyle style,
                      UiSound sound) {
  Button& button = AddButton(parent, area, Glyph(icon), std::move(action),
                             {.style = style, .sound = sound, .name = std::move(name)});
  const Vec2 size = WidgetOf(button.node()).size();
  if (size.x == size.y) button.node().Get<Box>()->style.radius = size.x / 2;
  button.label()->format.size = std::round(0.6f * std::min(size.x, size.y));
  button.label()->margin = 0;
  return button;
}

void SetStyle(Button& button, ButtonStyle style) {
  // The style's number is the index, so the rows of `kButtonLooks` must follow the order of
  // `ButtonStyle`: `Danger` is 2 and takes the third row.
  const ButtonLook& look = kButtonLooks[std::to_underlying(style)];
  // The button's node must have a `Box`, which `AddTapArea` alone does not add; the label may be
  // absent.
  BoxStyle& box = button.node().Get<Box>()->style;
  box.top = look.top;
  box.bottom = look.bottom;
  box.border_top = look.rim_top;
  box.border_bottom = look.rim_bottom;
  if (Text* label = button.node().Get<Text>()) label->color = look.text;
  button.SetShaded(style != ButtonStyle::Selected);
}

Slider& AddSlider(Parent parent, Area area, std::string name, float min, float max,
                  std::function<void(float)> on_change) {
  constexpr float kKnob = 32;
  constexpr float kBar = 14;
  Node& frame = AddGroup(parent, std::move(name), area);
  // Half a knob is left free at either end, and the bar is centred in the height: in a frame of
  // 300 x 44 it runs from x 16 to 284 and from y 15 to 29.
  Gauge& bar = AddGauge(frame, {kKnob / 2, (WidgetOf(frame).size().y - kBar) / 2, -kKnob / 2, kBar}, kGold);
  Widget& knob = AddWidget(bar.node(), "Knob", {0, 0, kKnob, kKnob});
  knob.node().Add<Box>(BoxStyle{.top = kPaleGold,
                                .bottom = kGold,
                                .radius = kKnob,
                                .border = 2,
                                .border_top = kDarkGold,
                                .shadow = {0, 0, 0, 0.5f},
                                .blur = 3,
                                .drop = 2});
  auto& slider = frame.Add<Slider>(bar, knob, min, max);
  slider.whole_numbers = true;
  slider.on_change = std::move(on_change);
  return slider;
}

}  // namespace cd

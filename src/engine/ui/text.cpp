/*
 * Draws a label from a layout that is made at the first draw and kept in `placed_` until the text,
 * the format or the box changes. Text being typed is laid out as its whole, and only the letters
 * typed so far are drawn. The two size queries lay the text out afresh and leave `placed_` alone.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace cd {

void Text::Draw(Painter& painter, const Bounds& bounds) {
  if (text_.empty() || color.a <= 0) return;
  const TextLayout& layout = LayoutIn(bounds.size() - Vec2(2 * margin, 0));
  std::span<const PlacedLetter> letters = layout.letters;
  if (!whole_.empty()) {
    const int typed = CountLetters(text_);
    // Compares `order`, not the index: newlines and spaces dropped at a line break are not placed,
    // yet they count.
    letters = letters.first(
        std::ranges::find_if(letters, [typed](const auto& letter) { return letter.order >= typed; }) - letters.begin());
  }
  const Vec2 top_left(bounds.min.x + margin, bounds.max.y);
  if (outline > 0) {
    const Color rim = outline_color.WithAlpha(outline_color.a * color.a);
    painter.DrawLetters(letters, top_left, {format.font, layout.size, rim, {}, outline});
  }
  painter.DrawLetters(letters, top_left, {format.font, layout.size, color, foot_tint});
}

void Text::SetText(std::string text) { SetTyped(std::move(text), {}); }

void Text::SetTyped(std::string typed, std::string whole) {
  if (whole == typed) whole.clear();
  if (typed == text_ && whole == whole_) return;
  // While a whole is typed, its letters keep their places.
  if (whole_.empty() || whole != whole_) placed_.reset();
  text_ = std::move(typed);
  whole_ = std::move(whole);
  if (grows_) GrowWithText();
}

Vec2 Text::PreferredSize() const {
  TextFormat unshrunk = format;
  // Shrunk text would report a size squeezed into the present height.
  unshrunk.shrink = false;
  const Vec2 margins(2 * margin, 0);
  return LayOutText(engine().Get<Fonts>(), laid_out(), unshrunk, widget().size() - margins).extent + margins;
}

float Text::DrawnSize() const {
  return LayOutText(engine().Get<Fonts>(), laid_out(), format, widget().size() - Vec2(2 * margin, 0)).size;
}

void Text::GrowWithText() {
  grows_ = true;
  Widget& frame = widget();
  // With the pivot at the top, the new height extends downward.
  frame.SetPivot({frame.pivot().x, 1});
  frame.SetSize({frame.size().x, std::ceil(PreferredSize().y) + 1});
}

const TextLayout& Text::LayoutIn(Vec2 box) {
  // `format` and `margin` are public and change unannounced, so they are compared at each draw.
  if (!placed_ || placed_->format != format || placed_->box != box) {
    placed_ = {format, box, LayOutText(engine().Get<Fonts>(), laid_out(), format, box)};
  }
  return placed_->layout;
}

}  // namespace cd

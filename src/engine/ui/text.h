// A label. It wraps by the Japanese rules and shrinks to fit its widget, so it is never clipped.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace cd {

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}) : text_(std::move(text)) {}
  void Draw(Painter& painter, const Bounds& bounds) override;

  const std::string& text() const { return text_; }
  /// May hold "\n", "<color=#rrggbb>…</color>" and icons. Cheap: the letters are placed when they are first drawn.
  void SetText(std::string text);
  /// For a typewriter: shows `typed`, a beginning of `whole`, with its letters where they stand in `whole`, so that
  /// none jumps to another line as the rest appears.
  void SetTyped(std::string typed, std::string whole);

  /// The size that the text takes at its full font size when it wraps at the widget's width.
  Vec2 PreferredSize() const;
  /// The font size that its letters are drawn at once it has shrunk to fit, in the widget's units.
  float DrawnSize() const;
  /// From now on the widget is as tall as its text and grows downward: for logs and pages in a scroll list.
  void GrowWithText();

  TextFormat format;
  /// Kept free at the left and right.
  float margin = 0;
  /// In design pixels; 0 for none.
  float outline = 0;
  Color outline_color{0, 0, 0, 1};
  /// Multiplies the colour towards the foot of each letter.
  Color foot_tint;

 private:
  struct Placed {
    TextFormat format;
    Vec2 box;
    TextLayout layout;
  };

  const TextLayout& LayoutIn(Vec2 box);
  const std::string& laid_out() const { return whole_.empty() ? text_ : whole_; }

  std::string text_;
  /// What is laid out when it differs from what is shown.
  std::string whole_;
  bool grows_ = false;
  std::optional<Placed> placed_;
};

}  // namespace cd

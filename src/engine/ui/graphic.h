// What a widget shows: rounded boxes, pictures and gauges. Texts are in text.h.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace cd {

class Painter;

/// A node's graphics are drawn in the order they were added, then its children. A disabled one is not drawn.
class Graphic : public Component {
 public:
  void OnCreated() override { WidgetOf(node()); }
  /// Draws in the node's own space, in which the widget covers `bounds`.
  virtual void Draw(Painter& painter, const Bounds& bounds) = 0;

  Widget& widget() const { return WidgetOf(node()); }

  /// A text's colour; it tints a box or a picture.
  Color color;
};

struct BoxStyle {
  /// The fill runs from `top` to `bottom`, or from left to right when `sideways`.
  Color top;
  Color bottom = top;
  bool sideways = false;
  /// At most half the shorter side, so a large one makes a pill or a disc.
  float radius = 0;
  float border = 0;
  Color border_top{0, 0, 0, 0};
  Color border_bottom = border_top;
  /// A shadow, or in a bright colour a glow, that fades out over `blur` and lies `drop` lower than the box.
  Color shadow{0, 0, 0, 0};
  float blur = 0;
  float drop = 0;
  /// The strength of a sheen on the upper half.
  float gloss = 0;
};

/// A rounded rectangle that is sharp at any size.
class Box : public Graphic {
 public:
  explicit Box(const BoxStyle& box_style = {}) : style(box_style) {}
  void Draw(Painter& painter, const Bounds& bounds) override;

  BoxStyle style;
};

class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(TexturePtr picture = nullptr, Fit picture_fit = Fit::Contain)
      : sprite(std::move(picture)), fit(picture_fit) {}
  void Draw(Painter& painter, const Bounds& bounds) override;

  /// Without one nothing is drawn.
  TexturePtr sprite;
  Fit fit;
  Fill fill = Fill::Horizontal;
  /// The share that is shown, 0 to 1.
  float fill_amount = 1;
  /// Rounds the corners.
  float radius = 0;
  /// When above 0, a border of so many pixels keeps its size and only the middle stretches.
  float slice = 0;
};

/// A bar in `color` that fills its track from the left.
class Gauge : public Graphic {
 public:
  void Draw(Painter& painter, const Bounds& bounds) override;

  /// 0 to 1.
  float fill_amount = 1;
  /// Make it clear for a gauge that lies over another one.
  Color track{0.03f, 0.02f, 0.09f, 0.85f};
  Color rim{0, 0, 0, 0};
};

}  // namespace cd

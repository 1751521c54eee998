// The theme's decorations, which are drawn from shapes and so need no pictures.
#pragma once

#include "engine/ui/graphic.h"

namespace cd {

class Ornament : public Graphic {
 public:
  enum class Kind {
    Frame,    ///< A hairline inside a panel's border, with a diamond in each corner.
    Edges,    ///< Gold lines along the top and the bottom.
    Rule,     ///< A line that fades to both sides of a diamond.
    Section,  ///< A diamond before a caption and a fading line under it.
  };

  explicit Ornament(Kind kind) : kind_(kind) {}
  void Draw(Painter& painter, const Bounds& bounds) override;

 private:
  Kind kind_;
};

/// A picture that covers its widget; while it has none, a night sky behind a lattice.
class Wallpaper : public Image {
 public:
  explicit Wallpaper(TexturePtr picture) : Image(std::move(picture), Fit::Cover) {}
  void Draw(Painter& painter, const Bounds& bounds) override;
};

}  // namespace cd

// Eyes, mouths and whole faces, drawn flat and then wrapped onto a head.
#pragma once

#include <vector>

#include "content/models/kit/shapes.h"

namespace cd::content {

/// Layers of a drawing lie this far apart.
inline constexpr float kLayer = 0.007f;

// A monster's features, sized for a head of radius 1. Eyes come as a pair.

Mesh CuteEyes(Paint iris = kInk);
Mesh AngryEyes(Paint white = kWhite);
Mesh HollowEyes(Paint spark);
Mesh SleepyEyes();
Mesh Smile();
Mesh Fangs();
Mesh Grin(Paint paint = kInk);
Mesh Gape();

/// Wraps features onto a ball, raised a little towards the dungeon's high camera.
Mesh Wear(const Mesh& features, float radius);
/// A ball wearing the features.
Mesh Faced(Paint paint, float radius, const Mesh& features);
/// Features for a flat surface that faces +z.
Mesh Painted(const Mesh& features, float size);

/// A person's face.
struct Look {
  Paint iris = kBlue;
  Paint brow = kInk;
  /// The eyes' height, as a share of a wide-open eye.
  float eyes = 1;
  /// Degrees by which eyes and brows slant; positive is fierce.
  float slant = 0;
  bool blush = true;
  bool fang = false;
  /// The eyes are lamps without pupils.
  bool burning = false;
};

struct Expression {
  bool shut = false;
  float mouth = 0;
  float brows = 0;
};

/// For a head of radius 1. Every expression of a look has the same vertices, so that they can be blended.
Mesh Features(const Look& look, const Expression& expression = {});
/// The doll's button eyes and stitched grin.
Mesh DollFeatures(bool shut);

}  // namespace cd::content

// A source of light. It shines on everything drawn by the cameras that see its node's layer.
#pragma once

#include "engine/render/roster.h"

namespace cd {

/// A camera uses at most four lights; one that sees none lights its view from over its own shoulder.
class Light : public Listed<Light> {
 public:
  enum class Kind {
    Directional,  ///< Shines along its node's +z.
    Point,
  };

  explicit Light(Kind light_kind = Kind::Directional, Color light_color = {}, float light_intensity = 0.6f)
      : kind(light_kind), color(light_color), intensity(light_intensity) {}

  Kind kind;
  Color color;
  /// Below 0 counts as 0. With the camera's ambient light it should add up to about 1.1.
  float intensity;
  /// Where a point light has faded to nothing.
  float range = 20.0f;
};

}  // namespace cd

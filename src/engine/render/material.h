// How a surface is shaded.
#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace cd {

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

struct Material {
  enum class Mode {
    Solid,
    Translucent,  ///< Drawn after solids, far to near, writing no depth.
    Additive,     ///< The same, but adding its colour to what lies behind.
  };

  /// Multiplies the vertex colours and the texture.
  Color color;
  TexturePtr texture;
  Mode mode = Mode::Solid;
  bool lit = true;
  bool double_sided = false;
  Vec3 emissive{0.0f};
  /// Strength of the light on edges that turn away from the camera.
  float rim = 0.25f;
  /// Width of a dark outline, in the mesh's units.
  float outline = 0.0f;
};

}  // namespace cd

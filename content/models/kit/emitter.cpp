/*
 * Writes an emitter's settings out as one JSON object, turning single values with a variety into
 * ranges and one paint into a fading series of colours.
 */
#include "content/models/kit/emitter.h"

#include <algorithm>

namespace cd::content {

nlohmann::json Emitter::ToJson() const {
  using nlohmann::json;
  const auto vector = [](glm::vec3 v) { return json{v.x, v.y, v.z}; };
  const auto color = [](Paint p, float alpha) { return json{p.r, p.g, p.b, alpha}; };
  const auto range = [&](float most) {
    // A negative value makes the product the larger end, so the two are sorted: -2 with a variety
    // of 0.25 gives -1.5 and is written as [-2, -1.5].
    const float least = most * (1 - variety);
    return json{std::min(least, most), std::max(least, most)};
  };
  // `fall` counts downwards, so it is negated for gravity.
  return {
      {"shape", shape},
      {"additive", additive},
      {"facing", facing},
      {"stretch", stretch},
      {"delay", delay},
      {"duration", duration},
      {"loop", loop},
      {"burst", burst},
      {"rate", rate},
      {"life", range(life)},
      {"volume", volume},
      {"extent", vector(extent)},
      {"direction", vector(direction)},
      {"spread", spread},
      {"speed", range(speed)},
      {"radial", range(radial)},
      {"orbit", orbit},
      {"gravity", vector({0, -fall, 0})},
      {"drag", drag},
      {"size", range(size)},
      {"sizes", sizes},
      {"colors", {color(paint.Lighter(0.35f), 1), color(paint, 1), color(paint, 0.8f), color(paint, 0)}},
      // Spinning particles start at any angle and turn either way.
      {"angle", spin != 0 ? json{0, 360} : json(angle)},
      {"spin", json{-spin, spin}},
      {"world", world},
  };
}

}  // namespace cd::content

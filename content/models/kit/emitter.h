// A particle emitter, with the keys and defaults that docs/models.md gives.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/models/kit/paint.h"

namespace cd::content {

struct Emitter {
  std::string shape = "glow";
  /// Particles start as a paler `paint` and fade out in it.
  Paint paint;
  bool additive = true;
  std::string facing = "camera";
  float stretch = 1;
  int burst = 0;
  float rate = 0;
  float duration = 0.1f;
  float life = 0.5f;
  std::string volume = "point";
  glm::vec3 extent{1, 1, 1};
  glm::vec3 direction{0, 1, 0};
  float spread = 0;
  float speed = 0;
  float radial = 0;
  float orbit = 0;
  float fall = 0;
  float drag = 0;
  float size = 1;
  std::vector<float> sizes{0.6f, 1, 0.8f, 0.2f};
  /// Life, speed and size vary downwards by this share.
  float variety = 0.35f;
  float angle = 0;
  float spin = 0;
  bool world = false;
  bool loop = false;
  float delay = 0;

  nlohmann::json ToJson() const;
};

}  // namespace cd::content

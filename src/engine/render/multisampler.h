// Smooths the edges of a view: it is drawn with four samples to a pixel, then laid over the window. The UI, which
// smooths its own edges, is spared that cost.
#pragma once

#include "engine/render/gpu.h"
#include "engine/render/shader.h"

namespace cd {

class Multisampler {
 public:
  Multisampler();
  ~Multisampler();
  Multisampler(const Multisampler&) = delete;
  Multisampler& operator=(const Multisampler&) = delete;

  /// Sends drawing to a picture of its own, which the caller clears. False, with nothing changed, when the machine
  /// cannot afford `area`.
  bool Begin(PixelRect area);
  /// Lays `area` of that picture over the window.
  void End(Gpu& gpu, PixelRect area, Blend blend);

 private:
  void Resize(glm::ivec2 size);

  Shader shader_;
  VertexStream stream_;
  int affordable_pixels_;
  glm::ivec2 size_{0};
  unsigned sampled_frame_ = 0;
  unsigned sampled_color_ = 0;
  unsigned sampled_depth_ = 0;
  unsigned resolved_frame_ = 0;
  unsigned resolved_color_ = 0;
};

}  // namespace cd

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
  bool Begin(PixelRect area, Blend blend);
  /// Lays that picture over the window. The arguments are those given to `Begin`.
  void End(Gpu& gpu, PixelRect area, Blend blend);

 private:
  class Target;

  bool GoesStraightToWindow(Blend blend) const { return blend == Blend::Opaque && window_matches_; }

  Shader shader_;
  VertexStream stream_;
  int affordable_pixels_;
  /// Samples can be merged straight into the window only from a target of its own format, which has no alpha.
  std::unique_ptr<Target> opaque_;
  bool window_matches_ = false;
  /// Anything else is merged into a texture first.
  std::unique_ptr<Target> layered_;
  unsigned merged_frame_ = 0;
  unsigned merged_color_ = 0;
};

}  // namespace cd

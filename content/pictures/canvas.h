// A picture in the making: a Cairo surface that can be blurred and encoded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

#include "content/pictures/path.h"

namespace cd::content {

class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* context() const { return context_.get(); }

  /// Makes `path` Cairo's current path.
  void Trace(const Path& path) const;
  /// Lays what `draw` draws over this canvas, out of focus by `radius`.
  void DrawBlurred(double radius, const std::function<void(Canvas&)>& draw) const;

  std::string EncodePng() const;
  std::string EncodeJpeg() const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
  int width_;
  int height_;
};

}  // namespace cd::content

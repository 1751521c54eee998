/*
 * Draws vector paths on a Cairo image surface and turns the result into PNG or JPEG bytes. Blurs
 * are made on a smaller temporary Canvas, softened byte by byte and painted back enlarged. Code
 * that touches the pixels directly flushes the surface first, since Cairo may still hold drawing
 * back.
 */
#include "content/pictures/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace cd::content {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 92;
/// How many pixels a blur spans once its layer has been shrunk.
constexpr double kShrunkRadius = 2;

/// The kernel 1 4 6 4 1 over bytes that lie `step` apart.
void Soften(unsigned char* bytes, int count, int step) {
  // Reading from a copy keeps values that are already softened out of their neighbours' sums.
  const std::vector<unsigned char> copy(bytes, bytes + count);
  const unsigned char* in = copy.data();
  for (int i = 2 * step; i < count - 2 * step; ++i) {
    // The weights add up to 16, and the 8 rounds to nearest. A lone 16 among zeros becomes (6 * 16
    // + 8) / 16 = 6.
    bytes[i] = (in[i - 2 * step] + in[i + 2 * step] + 4 * (in[i - step] + in[i + step]) + 6 * in[i] + 8) / 16;
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy),
      width_(width),
      height_(height) {
  cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::Trace(const Path& path) const {
  // Cairo would otherwise add to the path it already has. Nothing is painted here; the caller
  // fills or strokes.
  cairo_new_path(context());
  for (const Contour& contour : path) {
    cairo_move_to(context(), contour.start.x, contour.start.y);
    for (const auto& [first, second, end] : contour.curves) {
      cairo_curve_to(context(), first.x, first.y, second.x, second.y, end.x, end.y);
    }
    if (contour.closed) cairo_close_path(context());
  }
}

void Canvas::DrawBlurred(double radius, const std::function<void(Canvas&)>& draw) const {
  constexpr int kMargin = 6;
  cairo_matrix_t placement;
  cairo_get_matrix(context(), &placement);
  // A wide blur is a narrow one on a smaller layer, which costs next to nothing.
  const double shrink = std::max(1.0, radius * std::hypot(placement.xx, placement.yx) / kShrunkRadius);
  Canvas layer(static_cast<int>(width_ / shrink) + 2 * kMargin, static_cast<int>(height_ / shrink) + 2 * kMargin);
  // Cairo applies the transform added last first, so points go through the caller's placement,
  // then the shrinking, then the margin.
  cairo_translate(layer.context(), kMargin, kMargin);
  cairo_scale(layer.context(), 1 / shrink, 1 / shrink);
  cairo_transform(layer.context(), &placement);
  draw(layer);

  cairo_surface_t* surface = layer.surface_.get();
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // A step of one pixel blurs along the rows and a step of one stride blurs down the columns. Both
  // keep to the same colour channel.
  for (const int step : {kChannels, stride})
    Soften(cairo_image_surface_get_data(surface), stride * layer.height_, step);
  cairo_surface_mark_dirty(surface);

  cairo_save(context());
  // The layer already contains the caller's placement, so applying it again would move the drawing
  // twice. The negative offset takes the margin back out.
  cairo_identity_matrix(context());
  cairo_scale(context(), shrink, shrink);
  cairo_set_source_surface(context(), surface, -kMargin, -kMargin);
  cairo_paint(context());
  cairo_restore(context());
}

std::string Canvas::EncodePng() const {
  std::string bytes;
  const auto append = [](void* out, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(out)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string Canvas::EncodeJpeg() const {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &data, &size);
  jpeg.image_width = width_;
  jpeg.image_height = height_;
  jpeg.input_components = kChannels;
  jpeg.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on the input colour space set above, and they reset the sampling factors,
  // so the change to those must follow.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  // Colour at full resolution keeps thin gold lines crisp.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  cairo_surface_flush(surface_.get());
  JSAMPROW row = cairo_image_surface_get_data(surface_.get());
  // Rows are a stride apart, which may be more than the width times four.
  for (int y = 0; y < height_; ++y, row += cairo_image_surface_get_stride(surface_.get())) {
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string bytes(data, data + size);
  // jpeg_mem_dest allocated this buffer with malloc, so it is released with free once the bytes
  // have been copied.
  std::free(data);
  return bytes;
}

}  // namespace cd::content

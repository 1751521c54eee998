// Colours and gradients as a drawing writes them.
#pragma once

#include <memory>

#include <cairo.h>

#include "content/catalog/words.h"
#include "content/pictures/path.h"

namespace cd::content {

using Paint = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// Reads a colour, or a gradient that is stretched over `box`.
Paint ReadPaint(Words& words, const Box& box);

}  // namespace cd::content

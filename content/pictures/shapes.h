// The shapes that a line of a drawing can begin with.
#pragma once

#include <optional>
#include <string_view>

#include "content/catalog/words.h"
#include "content/pictures/fonts.h"
#include "content/pictures/path.h"

namespace cd::content {

/// Reads the arguments of the shape `name`; none when that is not a shape's name.
std::optional<Path> ReadShape(std::string_view name, Words& words, const Fonts& fonts);

Point ReadPoint(Words& words);

}  // namespace cd::content

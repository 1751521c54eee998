/*
 * Encodes an icon's code point as UTF-8, and None as empty text.
 */
#include "engine/ui/icon.h"

#include "engine/core/text.h"

namespace cd {

std::string Glyph(Icon icon) {
  return icon == Icon::None ? std::string() : EncodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
}

}  // namespace cd

// A text that stands in the 3D world.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace cd {

/// Bold, outlined letters on a quad that is centred on the node and read from its -z side.
class TextMesh : public Component {
 public:
  /// `height` is the font size in the node's units.
  explicit TextMesh(float height, Color color = {}) : height_(height), color_(color) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);

 private:
  float height_;
  Color color_;
  std::string text_;
};

}  // namespace cd

// The look of spoken text.
#pragma once

#include <string>

#include "ui/theme.h"

namespace cd {

/// A height that holds four lines.
inline constexpr float kMessageBoxHeight = 190;

/// A panel that lets touches through. Whoever places it lays a tap area over or under it, bound to `TapNext`.
struct MessageBox {
  /// Names the speaker on a plate that rises 22 above the panel; an empty name hides the plate.
  void SetSpeaker(std::string name) const;

  Node& panel;
  Text& label;
  Text& speaker;
  /// The bobbing mark that asks for a tap once a line is complete.
  Node& next_mark;
};

/// `indent` is kept free at the left, for a portrait.
MessageBox AddMessageBox(Parent parent, Area area, float indent = 0);

}  // namespace cd

// Looks at the interface as a player does: what can be read, and where a control can be touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widget.h"

namespace cd {

/// The widgets of shown canvases that are active and not faded out, the topmost first. They may be covered or
/// scrolled out of sight.
std::vector<Widget*> ShownWidgets(Engine& engine);

/// What the widget's own text says, without tags and icons; empty when it has none.
std::string ReadText(const Widget& widget);

/// How tall the widget's own letters stand on the screen: their font size once shrunk, times the widget's scale on
/// the way up to the screen. 0 when it has no text.
float ScreenLetterSize(const Widget& widget);

/// The shown widgets whose node has that name or whose text reads so, the topmost first.
std::vector<Widget*> FindWidgets(Engine& engine, std::string_view name_or_text);

/// Scrolls every scroll view around the widget just far enough to show it.
void ScrollIntoView(const Widget& widget);

/// A screen point at which a touch reaches the widget or the control that it is part of; none when it is covered, out
/// of sight, or takes no touches.
std::optional<Vec2> TouchPoint(const Widget& widget);

}  // namespace cd

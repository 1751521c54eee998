/*
 * Lists shown widgets from the top down, reads their text and probes for points where a touch
 * would land. FindWidgets filters the list of ShownWidgets through ReadText, and TouchPoint checks
 * its guesses against the real raycast.
 */
#include "engine/ui/finder.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace cd {
namespace {

// Visits the last child first and adds a widget after its children, the reverse of drawing: A with
// children B and C gives C, B, A. A faded-out widget hides everything under it.
void Collect(const Node& node, std::vector<Widget*>& shown) {
  Widget* widget = node.Get<Widget>();
  if (widget && widget->alpha <= 0) return;
  for (const Node& child : node.children() | std::views::reverse) {
    if (child.active() && !child.doomed() && !child.Get<Canvas>()) Collect(child, shown);
  }
  if (widget) shown.push_back(widget);
}

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

}  // namespace

std::vector<Widget*> ShownWidgets(Engine& engine) {
  std::vector<Widget*> shown;
  for (const Canvas* canvas : engine.Get<Canvases>().shown | std::views::reverse) Collect(canvas->node(), shown);
  return shown;
}

std::string ReadText(const Widget& widget) {
  const Text* text = widget.node().Get<Text>();
  if (!text || !text->enabled()) return {};
  std::u32string letters = DecodeUtf8(StripTags(text->text()));
  // Icons sit in Unicode's private use area, so an icon followed by " Save" reads as "Save" after
  // the trim.
  std::erase_if(letters, [](char32_t letter) { return letter >= U'\uE000' && letter <= U'\uF8FF'; });
  return std::string(Trim(EncodeUtf8(letters)));
}

float ScreenLetterSize(const Widget& widget) {
  const Text* text = widget.node().Get<Text>();
  if (!text || !text->enabled() || text->text().empty() || widget.size().y <= 0) return 0;
  // Letters of 20 in a widget 100 high that covers 50 on the screen come out as 10.
  return text->DrawnSize() * widget.ScreenBounds().size().y / widget.size().y;
}

std::vector<Widget*> FindWidgets(Engine& engine, std::string_view name_or_text) {
  std::vector<Widget*> found = ShownWidgets(engine);
  std::erase_if(
      found, [&](Widget* widget) { return widget->node().name != name_or_text && ReadText(*widget) != name_or_text; });
  return found;
}

void ScrollIntoView(const Widget& widget) {
  // Goes from the innermost scroll view outwards.
  for (const Node* node = widget.node().parent(); node; node = node->parent()) {
    if (ScrollView* view = node->Get<ScrollView>()) view->Reveal(widget);
  }
}

std::optional<Vec2> TouchPoint(const Widget& widget) {
  const Node* control = PressTarget(widget.node());
  // Only the part on the design sheet is probed, so the shares below are of what remains there.
  const Bounds bounds = widget.ScreenBounds().Intersection({Vec2(0), kDesignSize});
  if (bounds.empty()) return std::nullopt;
  // The centre comes first, then points 20% in from each side, for a widget that is partly
  // covered.
  for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f)}) {
    const Vec2 point = glm::mix(bounds.min, bounds.max, share);
    const Widget* hit = RaycastUi(widget.engine(), point);
    if (!hit) continue;
    // A hit on another part of the same control counts. Without a control, the hit must be the
    // widget or lie under it.
    if (control ? PressTarget(hit->node()) == control : IsWithin(&hit->node(), widget.node())) return point;
  }
  return std::nullopt;
}

}  // namespace cd

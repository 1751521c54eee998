#include "home/frame/guides.h"

#include "home/tab.h"
#include "ui/motion.h"

namespace cd::home {

Node& AddPointer(Parent parent, Area target, TexturePtr hand) {
  constexpr float kHandSize = 84;
  Node& pointer = AddGroup(parent, "Pointer", target);
  AddHighlight(pointer).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  const Vec2 size = WidgetOf(pointer).size();
  // Just above the tab bar there is no room for the hand, so it points down from above.
  const bool low = WidgetOf(pointer).ScreenBounds().min.y < kTabBarHeight + kHandSize / 2;
  const Area place{size.x * 0.7f - kHandSize * 0.4f, low ? 14 - kHandSize : size.y - 22, kHandSize, kHandSize};
  Node& picture = AddPicture(pointer, place, std::move(hand)).node();
  if (low) picture.SetLocalEuler({0, 0, 180});
  picture.Add<Bob>(Vec2(0, low ? 10 : -10), 0.8f);
  return pointer;
}

Node& Guides::Bind(Guide guide, Node& mark) {
  std::erase_if(marks_[guide], [](const Handle<Node>& old) { return !old; });
  marks_[guide].emplace_back(mark);
  mark.SetActive(shown(guide));
  return mark;
}

void Guides::Set(Guide guide, bool on) {
  if (on) {
    shown_.insert(guide);
  } else {
    shown_.erase(guide);
  }
  for (const Handle<Node>& mark : marks_[guide]) {
    if (mark) mark->SetActive(on);
  }
  if (on_change) on_change();
}

void Guides::Show(std::initializer_list<Guide> guides) {
  for (const Guide guide : guides) Set(guide, true);
}

void Guides::Hide(std::initializer_list<Guide> guides) {
  for (const Guide guide : guides) Set(guide, false);
}

}  // namespace cd::home

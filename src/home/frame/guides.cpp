#include "home/frame/guides.h"

#include "ui/motion.h"

namespace cd::home {

Node& AddPointer(Parent parent, Area target, TexturePtr hand) {
  constexpr float kHandSize = 84;
  Node& pointer = AddGroup(parent, "Pointer", target);
  AddHighlight(pointer).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  const Vec2 size = WidgetOf(pointer).size();
  const Area below{size.x * 0.7f - kHandSize * 0.4f, size.y - 22, kHandSize, kHandSize};
  AddPicture(pointer, below, std::move(hand)).node().Add<Bob>(Vec2(0, -10), 0.8f);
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

#include "home/frame/guides.h"

#include "home/tab.h"
#include "ui/motion.h"

namespace cd::home {

Node& AddPointer(Parent parent, Area target, TexturePtr hand, bool from_above) {
  constexpr float kHandSize = 84;
  constexpr float kBobReach = 10;
  Node& pointer = AddGroup(parent, "Pointer", target);
  AddHighlight(pointer).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  if (!hand) return pointer;
  const Vec2 size = WidgetOf(pointer).size();
  const Bounds bounds = WidgetOf(pointer).ScreenBounds();
  // The tab bar would hide a hand below, and one above would cover the figures that the lesson is about; so just above
  // the bar it points from the side where there is room, and from above only where there is none.
  const bool low = bounds.min.y < kTabBarHeight + kHandSize / 2;
  const bool beside = low && !from_above && bounds.max.x + kHandSize < kDesignSize.x;
  const bool above = low || from_above;
  // The fingertip stands a little inside the picture's edge; from below it rests on the target's lower edge, where
  // a card or a row writes its name and its figures.
  constexpr float kFingertip = 10;
  Area place{size.x * 0.7f - kHandSize * 0.4f, above ? 14 - kHandSize : size.y - kFingertip - 2, kHandSize, kHandSize};
  if (beside) place = {size.x - 8, (size.y - kHandSize) / 2, kHandSize, kHandSize};
  // A hand above a target high on the screen comes further down it rather than under the status bar.
  const float hand_top = bounds.max.y - place.y + kBobReach;
  if (above && !beside) place.y += std::max(0.0f, hand_top - (kDesignSize.y - kStatusBarHeight));
  Node& picture = AddPicture(pointer, place, std::move(hand)).node();
  picture.name = "Hand";
  if (above) picture.SetLocalEuler({0, 0, beside ? 90.0f : 180.0f});
  picture.Add<Bob>(beside ? Vec2(kBobReach, 0) : Vec2(0, above ? kBobReach : -kBobReach), 0.8f);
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

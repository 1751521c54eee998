#include "home/frame/guides.h"

#include "home/tab.h"
#include "ui/motion.h"

namespace cd::home {

Node& AddPointer(Parent parent, Area target, TexturePtr hand, HandPlace place) {
  constexpr float kHandSize = 84;
  constexpr float kBobReach = 10;
  // The fingertip stands a little inside the picture's edge; from below it rests on the target's lower edge.
  constexpr float kFingertip = 10;
  Node& pointer = AddGroup(parent, "Pointer", target);
  AddHighlight(pointer).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  if (!hand) return pointer;
  const Vec2 size = WidgetOf(pointer).size();
  const Bounds bounds = WidgetOf(pointer).ScreenBounds();
  // The tab bar would hide a hand below, and one above would cover the figures that the lesson is about; so just above
  // the bar it points from the side where there is room, and from above only where there is none.
  const bool left = place.side == HandPlace::Left;
  const bool low = !left && bounds.min.y < kTabBarHeight + kHandSize / 2;
  const bool right = low && place.side == HandPlace::Below && bounds.max.x + kHandSize < kDesignSize.x;
  const bool above = !left && !right && (low || place.side == HandPlace::Above);
  Area area{size.x * place.across - kHandSize * 0.4f, above ? 14 - kHandSize : size.y - kFingertip - 2, kHandSize,
            kHandSize};
  if (right) area = {size.x - 8, (size.y - kHandSize) / 2, kHandSize, kHandSize};
  if (left) area = {8 - kHandSize, (size.y - kHandSize) / 2, kHandSize, kHandSize};
  // A hand above a target high on the screen comes further down it rather than under the status bar.
  const float hand_top = bounds.max.y - area.y + kBobReach;
  if (above) area.y += std::max(0.0f, hand_top - (kDesignSize.y - kStatusBarHeight));
  Node& picture = AddPicture(pointer, area, std::move(hand)).node();
  picture.name = "Hand";
  if (above || right || left) picture.SetLocalEuler({0, 0, right ? 90.0f : left ? -90.0f : 180.0f});
  const Vec2 sway = right ? Vec2(kBobReach, 0) : left ? Vec2(-kBobReach, 0) : Vec2(0, above ? kBobReach : -kBobReach);
  picture.Add<Bob>(sway, 0.8f);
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

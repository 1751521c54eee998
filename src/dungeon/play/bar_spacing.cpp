#include "dungeon/play/bar_spacing.h"

#include <algorithm>
#include <numeric>

#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/small_components.h"
#include "engine/ui/widget.h"

namespace cd::dungeon {
namespace {

/// Between two bars, so that their outlines do not touch.
constexpr float kGap = 2;
/// Of a body's height. Less than that below a panel is only feet in the dark, which a bar brought down would hide.
constexpr float kLeastSeen = 1.0f / 3;

bool Overlap(const Footprint& a, const Footprint& b, float lift) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y + lift < b.max.y && b.min.y < a.max.y + lift;
}

/// Whether a bar across something fixed goes over it rather than below it: one that stands higher than its middle,
/// whose actor is behind it, or one that would go down past `floor`. A bar lower down belongs to an actor in front,
/// and lifted over a face it would read as that face's own.
bool RisesOver(const Footprint& bar, const Footprint& fixed, float floor) {
  const float height = bar.max.y - bar.min.y;
  return bar.min.y + bar.max.y > fixed.min.y + fixed.max.y || fixed.min.y - kGap - height < floor;
}

}  // namespace

std::vector<float> Lifts(std::span<const Footprint> footprints, std::span<const Footprint> fixed, float floor) {
  std::vector<std::size_t> order(footprints.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(footprints[i].min.y, i); });
  std::vector<float> lifts(footprints.size(), 0);
  std::vector<Footprint> placed;
  for (const std::size_t i : order) {
    const Footprint& own = footprints[i];
    std::vector<Footprint> clear_of(placed);
    std::ranges::copy_if(fixed, std::back_inserter(clear_of),
                         [&](const Footprint& other) { return RisesOver(own, other, floor); });
    for (bool moved = true; moved;) {
      moved = false;
      for (const Footprint& other : clear_of) {
        if (!Overlap(own, other, lifts[i])) continue;
        lifts[i] = other.max.y + kGap - own.min.y;
        moved = true;
      }
    }
    placed.push_back({own.min + Vec2(0, lifts[i]), own.max + Vec2(0, lifts[i])});
  }
  return lifts;
}

std::vector<float> Shifts(std::span<const Footprint> footprints, std::span<const Footprint> panels,
                          std::span<const Footprint> fixed, float floor) {
  std::vector<float> shifts = Lifts(footprints, fixed, floor);
  std::vector<std::size_t> order(footprints.size());
  std::iota(order.begin(), order.end(), 0);
  // From the top down, so that a bar that drops finds those above it already in their places.
  std::ranges::sort(order, std::greater(),
                    [&](std::size_t i) { return std::pair(footprints[i].max.y + shifts[i], i); });
  std::vector<Footprint> placed(fixed.begin(), fixed.end());
  for (const std::size_t i : order) {
    const Footprint& own = footprints[i];
    for (bool moved = true; moved;) {
      moved = false;
      for (const Footprint& panel : panels) {
        const bool across = own.min.x < panel.max.x && panel.min.x < own.max.x;
        if (!across || own.max.y + shifts[i] <= panel.min.y - kGap) continue;
        shifts[i] = panel.min.y - kGap - own.max.y;
        moved = true;
      }
      for (const Footprint& other : placed) {
        if (!Overlap(own, other, shifts[i])) continue;
        shifts[i] = other.min.y - kGap - own.max.y;
        moved = true;
      }
    }
    placed.push_back({own.min + Vec2(0, shifts[i]), own.max + Vec2(0, shifts[i])});
  }
  return shifts;
}

bool OutOfSight(Footprint body, std::span<const Footprint> panels) {
  // Only the part on the screen counts. A panel lower down, as the map, fades to let what is behind it be seen.
  body.min.x = std::max(body.min.x, -kDesignWidth / 2);
  body.max.x = std::min(body.max.x, kDesignWidth / 2);
  const float least_seen = (body.max.y - body.min.y) * kLeastSeen;
  return std::ranges::any_of(panels, [&](const Footprint& panel) {
    return panel.max.y >= kDesignHeight / 2 && panel.min.x <= body.min.x && body.max.x <= panel.max.x &&
           panel.min.y - body.min.y < least_seen;
  });
}

void BarSpacing::LateUpdate() {
  std::erase_if(pops_, [](const Handle<DamagePop>& pop) { return !pop; });
  std::vector<HPSlider*> bars;
  std::vector<Footprint> footprints;
  for (const auto& [made, bar] : shown_) {
    bar->Chase();
    // Brought down below a panel, it would float over nothing.
    if (OutOfSight(bar->owner_footprint(), panels_)) continue;
    bars.push_back(bar);
    footprints.push_back(bar->footprint());
  }
  const std::vector<float> shifts = Shifts(footprints, panels_, faces_ ? faces_() : std::vector<Footprint>{}, floor_);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (shifts[i] != 0) bars[i]->node().SetPosition(bars[i]->node().position() + Vec3(0, shifts[i], 0));
  }
}

}  // namespace cd::dungeon

namespace cd::dungeon {

std::vector<BarPlace> BarSpacing::Places() const {
  std::vector<BarPlace> places;
  for (const auto& [made, bar] : shown_) {
    const Footprint footprint = bar->footprint();
    const PlayerImage* owner = bar->owner();
    places.push_back(
        {UiToScreen(Vec3(footprint.min, 0)), UiToScreen(Vec3(footprint.max, 0)), owner ? &owner->node() : nullptr});
  }
  return places;
}

void BarSpacing::Shown(HPSlider& bar, int made, bool shown) {
  const auto at = std::ranges::lower_bound(shown_, made, {}, &std::pair<int, HPSlider*>::first);
  const bool listed = at != shown_.end() && at->second == &bar;
  if (shown && !listed) shown_.insert(at, {made, &bar});
  if (!shown && listed) shown_.erase(at);
}

}  // namespace cd::dungeon

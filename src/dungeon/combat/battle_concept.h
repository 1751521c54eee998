// The gesture on a card of the battle display: press to read it, slide up and let go to play it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/node.h"
#include "engine/ui/pointer.h"

namespace cd::dungeon {

/// Goes on the card's widget. While it is disabled it takes no press.
class BattleConcept : public Component, public PointerHandler {
 public:
  /// Drops the press without any of the calls.
  void CancelSelect();

  void Update() override;
  void OnDisabled() override { CancelSelect(); }

  std::function<void()> call_enter;  ///< A press begins.
  std::function<void()> call_up;     ///< The card is lifted.
  std::function<void()> call_down;   ///< It is lowered again.
  std::function<void()> call_exit;   ///< The press ends with the card down.
  std::function<void()> call_play;   ///< The press ends with the card lifted.
  Handle<Node> effect;               ///< The glow, shown while it is lifted.
  float move_up = 50.0f;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnPointerEnter(event); }
  void OnPointerEnter(const PointerEvent& event) override;
  void SetLifted(bool lifted);
  void ShowState();

  std::optional<Vec2> startpos_;  ///< Where the present press began.
  bool uping_ = false;
};

}  // namespace cd::dungeon

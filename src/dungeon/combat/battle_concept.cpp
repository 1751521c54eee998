#include "dungeon/combat/battle_concept.h"

#include "engine/ui/widget.h"

namespace cd::dungeon {
namespace {

/// How far above the press the finger must be for the card to lift.
constexpr float kLiftDistance = 30.0f;

void Raise(const std::function<void()>& event) {
  if (event) event();
}

}  // namespace

void BattleConcept::OnPointerEnter(const PointerEvent& event) {
  if (startpos_) return;
  startpos_ = event.position;
  ShowState();
  Raise(call_enter);
}

void BattleConcept::Update() {
  if (!startpos_) return;
  const Input& input = engine().input();
  if (!input.pointer_held()) {
    const bool played = uping_;
    CancelSelect();
    Raise(played ? call_play : call_exit);
    return;
  }
  const bool lifted = input.pointer_position().y - startpos_->y > kLiftDistance;
  if (lifted == uping_) return;
  SetLifted(lifted);
  Raise(lifted ? call_up : call_down);
}

void BattleConcept::CancelSelect() {
  startpos_.reset();
  if (uping_) SetLifted(false);
  ShowState();
}

void BattleConcept::SetLifted(bool lifted) {
  uping_ = lifted;
  node().SetLocalPosition(node().local_position() + Vec3(0, lifted ? move_up : -move_up, 0));
  if (effect) effect->SetActive(lifted);
  ShowState();
}

void BattleConcept::ShowState() {
  // Shaded like a button while it is held down; a lifted card has its glow instead.
  WidgetOf(node()).look = startpos_ && !uping_ ? Widget::Look::Pressed : Widget::Look::Normal;
}

}  // namespace cd::dungeon

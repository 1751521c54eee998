#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"

namespace cd {
namespace {

/// How far a finger moves before it drags, in design pixels.
constexpr float kDragThreshold = 10;

template <typename Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
  std::vector<Handler*> handlers;
  for (const auto& component : node.components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->live()) handlers.push_back(handler);
  }
  return handlers;
}

template <typename Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->parent();
  return node;
}

template <typename Handler>
void Send(const Handle<Node>& target, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  for (Handler* handler : HandlersOn<Handler>(*target)) (handler->*message)(event);
}

Widget* HitUnder(const Node& node, Vec2 point) {
  Widget* widget = node.Get<Widget>();
  const bool inside = widget && widget->local_bounds().Contains(widget->ScreenToLocal(point));
  if (widget && widget->clips && !inside) return nullptr;
  for (const Node& child : node.children() | std::views::reverse) {
    if (!child.active() || child.Get<Canvas>()) continue;
    if (Widget* hit = HitUnder(child, point)) return hit;
  }
  if (!inside) return nullptr;
  const bool stops =
      widget->blocks || !HandlersOn<PointerHandler>(node).empty() || !HandlersOn<DragHandler>(node).empty();
  return stops ? widget : nullptr;
}

void Call(const PointerTrigger::Callback& callback, const PointerEvent& event) {
  // A copy, since a callback may replace itself.
  if (callback) PointerTrigger::Callback{callback}(event);
}

}  // namespace

void PointerTrigger::OnPointerDown(const PointerEvent& event) { Call(on_down, event); }
void PointerTrigger::OnPointerUp(const PointerEvent& event) { Call(on_up, event); }
void PointerTrigger::OnPointerEnter(const PointerEvent& event) { Call(on_enter, event); }
void PointerTrigger::OnClick(const PointerEvent& event) { Call(on_click, event); }

Widget* RaycastUi(Engine& engine, Vec2 point) {
  for (const Canvas* canvas : engine.Get<Canvases>().shown | std::views::reverse) {
    if (Widget* hit = HitUnder(canvas->node(), point)) return hit;
  }
  return nullptr;
}

Node* PressTarget(Node& hit) { return NearestWith<PointerHandler>(&hit); }

void PointerEvents::BeforeUpdate() {
  for (const Touch& touch : engine_.input().touches()) {
    if (touch.phase == TouchPhase::Began) finger_ = {.event = {.press_position = touch.position}};
    finger_.event.position = touch.position;
    finger_.event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began) Press();
    if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Stationary && finger_.dragging)) Move();
    if (touch.lifted()) Release(touch.phase == TouchPhase::Ended);
  }
}

Node* PointerEvents::NodeUnderFinger() const {
  const Widget* hit = RaycastUi(engine_, finger_.event.position);
  return hit ? &hit->node() : nullptr;
}

void PointerEvents::Press() {
  Node* hit = NodeUnderFinger();
  finger_.pressed = NearestWith<PointerHandler>(hit);
  finger_.grabbed = NearestWith<DragHandler>(hit);
  Enter(finger_.pressed.get());
  Send(finger_.pressed, &PointerHandler::OnPointerDown, finger_.event);
  Send(finger_.grabbed, &DragHandler::OnGrab, finger_.event);
}

void PointerEvents::Move() {
  const PointerEvent& event = finger_.event;
  if (!finger_.dragging && finger_.grabbed && glm::distance(event.position, event.press_position) > kDragThreshold) {
    finger_.dragging = true;
    finger_.may_click = false;
    if (finger_.pressed != finger_.grabbed)
      Send(std::exchange(finger_.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    Send(finger_.grabbed, &DragHandler::OnBeginDrag, event);
  }
  Enter(finger_.dragging ? nullptr : NearestWith<PointerHandler>(NodeUnderFinger()));
  if (finger_.dragging) Send(finger_.grabbed, &DragHandler::OnDrag, event);
}

void PointerEvents::Release(bool lifted) {
  const bool on_target = finger_.pressed && NearestWith<PointerHandler>(NodeUnderFinger()) == finger_.pressed.get();
  Send(finger_.pressed, &PointerHandler::OnPointerUp, finger_.event);
  if (lifted && on_target && finger_.may_click) Send(finger_.pressed, &PointerHandler::OnClick, finger_.event);
  if (finger_.dragging) Send(finger_.grabbed, &DragHandler::OnEndDrag, finger_.event);
  Enter(nullptr);
  finger_ = {};
}

void PointerEvents::Enter(Node* target) {
  if (finger_.entered.get() == target) return;
  Send(std::exchange(finger_.entered, target), &PointerHandler::OnPointerExit, finger_.event);
  Send(finger_.entered, &PointerHandler::OnPointerEnter, finger_.event);
}

}  // namespace cd

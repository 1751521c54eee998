/*
 * Turns touches into calls on the handlers of the nodes under the finger. BeforeUpdate feeds
 * Press, Move and Release, which share one record of the finger: the node pressed, the one grabbed
 * for dragging and the one entered. A hit test finds the topmost widget, and the nearest ancestor
 * with a fitting handler takes the event. Spend drops the touch at any point, and Settle then
 * refuses new ones for a moment.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"

namespace cd {
namespace {

/// How far a finger moves before it drags, in design pixels.
constexpr float kDragThreshold = 10;

template <typename Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
  // Gathered into a list first, so that Send does not walk the node's components while handlers
  // run.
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
  // A clipping widget hides its children outside its bounds, so they cannot be hit there. Other
  // widgets still offer the point to children that stick out.
  if (widget && widget->clips && !inside) return nullptr;
  // Later children are drawn over earlier ones, so they are asked first. A nested canvas is
  // skipped because RaycastUi goes through the shown canvases itself.
  for (const Node& child : node.children() | std::views::reverse) {
    if (!child.active() || child.Get<Canvas>()) continue;
    if (Widget* hit = HitUnder(child, point)) return hit;
  }
  if (!inside) return nullptr;
  // A widget that neither blocks nor handles anything, such as a plain label, lets the touch
  // through to what lies beneath.
  const bool stops =
      widget->blocks || !HandlersOn<PointerHandler>(node).empty() || !HandlersOn<DragHandler>(node).empty();
  return stops ? widget : nullptr;
}

/// Hidden or on its way out, as a dialog is once a tap has closed it.
bool Closed(const Handle<Node>& node) {
  if (!node || !node->active_in_hierarchy()) return true;
  // A doomed ancestor counts too, since closing a dialog dooms the dialog and not necessarily the
  // button tapped in it.
  for (const Node* at = node.get(); at; at = at->parent()) {
    if (at->doomed()) return true;
  }
  return false;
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

void TouchSink::OnPointerDown(const PointerEvent&) { engine().Get<PointerEvents>().Spend(); }

Widget* RaycastUi(Engine& engine, Vec2 point) {
  for (const Canvas* canvas : engine.Get<Canvases>().shown | std::views::reverse) {
    if (Widget* hit = HitUnder(canvas->node(), point)) return hit;
  }
  return nullptr;
}

Node* PressTarget(Node& hit) { return NearestWith<PointerHandler>(&hit); }

void PointerEvents::BeforeUpdate() {
  // What the finger was aimed at has gone with the last scene.
  if (scene_.get() != &engine_.scene()) {
    if (!scene_.empty()) Spend();
    scene_ = engine_.scene();
  }
  for (const Touch& touch : engine_.input().touches()) {
    // Only what took a touch starts the moment; a touch that falls into it does not lengthen it.
    if (touch.phase == TouchPhase::Began && !taking()) return engine_.input().Spend();
    // A new touch starts from a fresh record, so nothing of the last one carries over.
    if (touch.phase == TouchPhase::Began) finger_ = {.event = {.press_position = touch.position}};
    finger_.event.position = touch.position;
    finger_.event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began) Press();
    // A finger that rests during a drag still sends OnDrag.
    if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Stationary && finger_.dragging)) Move();
    // A touch that was lifted without having Ended releases the target but does not click.
    if (touch.lifted()) Release(touch.phase == TouchPhase::Ended);
  }
}

Node* PointerEvents::NodeUnderFinger() const {
  const Widget* hit = RaycastUi(engine_, finger_.event.position);
  return hit ? &hit->node() : nullptr;
}

void PointerEvents::Press() {
  Node* hit = NodeUnderFinger();
  // The two may differ: on a button in a scrolling list the button is pressed and the list
  // grabbed.
  finger_.pressed = NearestWith<PointerHandler>(hit);
  finger_.grabbed = NearestWith<DragHandler>(hit);
  Enter(finger_.pressed.get());
  Send(finger_.pressed, &PointerHandler::OnPointerDown, finger_.event);
  Send(finger_.grabbed, &DragHandler::OnGrab, finger_.event);
}

void PointerEvents::Move() {
  const PointerEvent& event = finger_.event;
  // The distance must exceed the threshold: a move of 6 by 8 is exactly 10 and does not drag yet.
  if (!finger_.dragging && finger_.grabbed && glm::distance(event.position, event.press_position) > kDragThreshold) {
    finger_.dragging = true;
    finger_.may_click = false;
    // The dragged node takes the touch over, so another pressed node gets its OnPointerUp now.
    // Clearing it keeps Release from sending a second one.
    if (finger_.pressed != finger_.grabbed)
      Send(std::exchange(finger_.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    Send(finger_.grabbed, &DragHandler::OnBeginDrag, event);
  }
  Enter(finger_.dragging ? nullptr : NearestWith<PointerHandler>(NodeUnderFinger()));
  if (finger_.dragging) Send(finger_.grabbed, &DragHandler::OnDrag, event);
}

void PointerEvents::Release(bool lifted) {
  // A copy, since a handler called below may Spend the touch and so clear the record.
  const Handle<Node> pressed = finger_.pressed;
  // Settled before OnPointerUp, whose handlers may move or hide what lies under the finger.
  const bool on_target = pressed && NearestWith<PointerHandler>(NodeUnderFinger()) == pressed.get();
  Send(pressed, &PointerHandler::OnPointerUp, finger_.event);
  const bool clicks = lifted && on_target && finger_.may_click;
  if (clicks) Send(pressed, &PointerHandler::OnClick, finger_.event);
  if (finger_.dragging) Send(finger_.grabbed, &DragHandler::OnEndDrag, finger_.event);
  // Must come before the record is cleared, which would lose the node that is owed an
  // OnPointerExit.
  Enter(nullptr);
  finger_ = {};
  // A tap that closed a dialog is not also a tap on what lay beneath it.
  if (clicks && Closed(pressed)) {
    engine_.input().Spend();
    Settle();
  }
}

void PointerEvents::Spend() {
  engine_.input().Spend();
  // The handlers see the press and the drag end as on a normal release, but no click follows.
  Send(finger_.pressed, &PointerHandler::OnPointerUp, finger_.event);
  if (finger_.dragging) Send(finger_.grabbed, &DragHandler::OnEndDrag, finger_.event);
  Enter(nullptr);
  finger_ = {};
  Settle();
}

bool PointerEvents::taking() const { return engine_.time().real_frame_start() >= settled_at_; }

// Measured in real time from the start of the frame.
void PointerEvents::Settle() { settled_at_ = engine_.time().real_frame_start() + kSettleSeconds; }

void PointerEvents::Enter(Node* target) {
  if (finger_.entered.get() == target) return;
  // The new target is stored before the old one hears of its exit, so a nested call already sees
  // the new state.
  Send(std::exchange(finger_.entered, target), &PointerHandler::OnPointerExit, finger_.event);
  Send(finger_.entered, &PointerHandler::OnPointerEnter, finger_.event);
}

}  // namespace cd

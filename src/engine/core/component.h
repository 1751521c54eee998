// A piece of behaviour on a node. It lives exactly as long as its node.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace cd {

class Engine;
class Node;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// These two are not yet usable in the constructor; OnCreated is the first place for them.
  Node& node() const { return *node_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  /// A disabled component gets no updates; its routines go on.
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active up to the root.
  bool live() const { return live_; }

  /// Runs `routine` to its first wait, inside this call. It ends when this node is hidden or destroyed, and does not
  /// begin at all on a node that already is.
  RoutineHandle Start(Routine routine);

  /// The same for a lambda that is a routine: its captures are kept for as long as it runs.
  template <std::invocable F>
  RoutineHandle Start(F body) {
    return Start([](F kept) -> Routine { co_await kept(); }(std::move(body)));
  }

  /// Stops every routine started on this component. Tweens and timed calls go on.
  void StopAllRoutines();

  /// Calls `call` after that much game time, never inside this call. Only destruction cancels it.
  void After(float seconds, std::function<void()> call);

  /// Called inside Node::Add, also on a hidden node.
  virtual void OnCreated() {}
  /// Called each time the component becomes live, and stops being so.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  /// Called once, while live, before the first Update.
  virtual void OnStart() {}
  /// A component that overrides neither costs nothing per frame.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroyed() {}
  /// The app went to the background, came back, or is about to end. Sent to live components.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

  const std::shared_ptr<Lifetime>& lifetime() const;

 private:
  friend class Engine;
  friend class Node;
  friend class Scheduler;

  /// Sends OnEnabled or OnDisabled if the component's state has changed.
  void Refresh();

  Node* node_ = nullptr;
  int routine_count_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool needs_start_ = false;
  bool needs_updates_ = false;
  bool listed_ = false;  ///< In the engine's list of components to start and update.
};

}  // namespace cd

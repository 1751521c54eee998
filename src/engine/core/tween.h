// Values that change smoothly over game time.
//
//   TweenMove(*this, piece, target, 0.25f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//   co_await TweenFloat(*this, 0.0f, 1.0f, 0.5f, [this](float alpha) { Fade(alpha); });
//
// A tween reads its start value at its first update and ends on exactly its end value. It outlives the stopping and
// hiding of its host, but dies without completing when the host, or the node that it moves, is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace cd {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
enum class LoopType { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

/// The eased progress at `t` in [0, 1].
float Evaluate(Ease ease, float t);

struct TweenState;

/// A running tween. Dropping the handle leaves it running.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  Tween SetId(std::string id) const;
  /// Makes it ignore the time scale.
  Tween InRealTime() const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool running() const;
  /// Ends it where it is, without completing.
  void Kill() const;

  /// Waits until the tween has completed or died.
  Wait operator co_await() const;

 private:
  std::shared_ptr<TweenState> state_;
};

void KillTweens(Engine& engine, std::string_view id);
/// Kills the tweens that move, turn or scale this node.
void KillTweens(const Node& target);

Tween TweenFloat(Component& host, std::function<float()> get, float to, float seconds, std::function<void(float)> set);
Tween TweenFloat(Component& host, float from, float to, float seconds, std::function<void(float)> set);
/// The values on the way are rounded half to even.
Tween TweenInt(Component& host, std::function<int()> get, int to, float seconds, std::function<void(int)> set);
Tween TweenInt(Component& host, int from, int to, float seconds, std::function<void(int)> set);
Tween TweenColor(Component& host, std::function<Color()> get, Color to, float seconds, std::function<void(Color)> set);
Tween TweenColor(Component& host, Color from, Color to, float seconds, std::function<void(Color)> set);

enum class Axis { X, Y, Z };

Tween TweenMove(Component& host, Node& node, Vec3 to, float seconds);
Tween TweenLocalMove(Component& host, Node& node, Vec3 to, float seconds);
/// These leave the other two coordinates alone.
Tween TweenMove(Component& host, Node& node, Axis axis, float to, float seconds);
Tween TweenLocalMove(Component& host, Node& node, Axis axis, float to, float seconds);
/// Travels evenly to `to` in `hops` arcs of that height.
Tween TweenJump(Component& host, Node& node, Vec3 to, float height, int hops, float seconds);
Tween TweenScale(Component& host, Node& node, Vec3 to, float seconds);
/// Turns the short way round to these local Euler angles.
Tween TweenRotate(Component& host, Node& node, Vec3 to, float seconds);

}  // namespace cd

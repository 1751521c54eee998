// Small components of the quest scene: the number that stands over a figure that is hurt or healed, and the rule that
// keeps such numbers clear of each other and of the HP bars; and timers, a relay and a switch that follows the camera,
// which no template of the scene uses at present.
#pragma once

#include <functional>
#include <span>

#include "engine/core/node.h"

namespace cd {
class Camera;
class Image;
class Text;
class Widget;
}  // namespace cd

namespace cd::dungeon {

inline constexpr std::string_view kPlayerTag = "Player";

/// Ends its node that long after each time it is shown.
class AfterDeath : public Component {
 public:
  /// Without `death` the node is only hidden, so that it can be shown again.
  explicit AfterDeath(float deathtime, bool death = true) : deathtime_(deathtime), death_(death) {}
  void OnEnabled() override { time_ = 0; }
  void Update() override;

 private:
  float deathtime_;
  bool death_;
  float time_ = 0;
};

/// Destroys `target`, or else its own node, once it has been shown for that long.
class Death : public Component {
 public:
  explicit Death(float time, Handle<Node> target = {}) : time_(time), target_(std::move(target)) {}
  void Update() override;

 private:
  float time_;
  Handle<Node> target_;
};

/// Relays the player's coming into its node's `BoxCollider`, or with `attack` a hit on it.
class SendAction : public Component {
 public:
  explicit SendAction(std::function<void()> mess) : mess_(std::move(mess)) {}
  void ApplyDamage();
  void Update() override;

  /// Hides the node after the first time.
  bool once = false;
  bool attack = false;

 private:
  void MessageSend();

  std::function<void()> mess_;
  bool touching_ = false;
};

/// Shows `shown` only while its own node is in the camera's view.
class CameraOff : public Component {
 public:
  CameraOff(Camera& camera, Node& shown);
  void LateUpdate() override;

 private:
  Handle<Camera> camera_;
  Handle<Node> shown_;
};

/// The parts of a damage pop-up: a number that stands over the point `pos` of the world for `wait_time`, then rises
/// and fades. `dtext` tells a loss, `htext` a gain; the one that is not used is hidden.
class DamagePop : public Component {
 public:
  /// Between the middles of two numbers of one figure, in pixels: clear of each other even while the newer one,
  /// landing, is drawn larger.
  static constexpr float kRow = 42.0f;

  explicit DamagePop(const Camera& camera) : camera_(camera) {}
  void OnEnabled() override { LateUpdate(); }
  void LateUpdate() override;

  /// How far over `pos` it stands on the screen now, in pixels.
  float height() const;
  /// Where its middle stands on the screen now, in pixels.
  Vec2 screen_point() const;

  Handle<Node> damagetext;
  Vec3 pos{0.0f};
  Handle<Text> dtext;
  Handle<Text> htext;
  Handle<Widget> drect;
  Handle<Image> dwall;
  float wait_time = 0.3f;
  /// Whose number it is.
  Handle<Node> owner;
  /// How wide its letters are on the screen, in pixels.
  float width = 0;
  /// How far the numbers and bars around it have moved it up, or down where negative, in pixels.
  float lift = 0;

 private:
  /// How far through its rise it is, from 0 as it stands to 1 as it goes.
  float rising() const;

  const Camera& camera_;
  float time_ = 0;
};

/// An HP bar with its level where it stands on the screen, in pixels, y up, and the figure that it is over.
struct BarPlace {
  Vec2 min{0};
  Vec2 max{0};
  const Node* owner = nullptr;
};

/// Moves the numbers shown, newest first, the least that keeps each a row clear of every newer one that it would
/// touch across, and, as it rises, clear of the bars of other figures, and of its own figure's once a newer number
/// of that figure pushes it up; a number with nothing in its way keeps its place. Of one figure the older numbers stand
/// above, and rise at least as fast as newer ones while they show; one below a newer number of another figure stays as
/// far below as it has still to rise. So numbers spaced once stay clear of each other until they go.
void MakeRoom(std::span<DamagePop* const> pops, std::span<const BarPlace> bars = {});

}  // namespace cd::dungeon

/*
 * Blends the dungeon's light between a room setting and a corridor setting. SetInCorridor merely
 * stores the goal; Update moves `gloom_` towards it each frame and derives the camera's ambient
 * colour and both lights from that one value.
 */
#include "dungeon/floors/torch.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace cd::dungeon {
namespace {

struct Lighting {
  Color ambient;
  float moon;
  float glow;
  float glow_range;
};

constexpr Lighting kRoom{{0.56f, 0.54f, 0.64f}, 0.46f, 0.3f, 38.0f};
constexpr Lighting kCorridor{{0.27f, 0.25f, 0.4f}, 0.08f, 1.25f, 25.0f};
constexpr float kChangeSeconds = 0.35f;

}  // namespace

void Torch::OnCreated() {
  room_light_ = node().AddChild("RoomLight").Add<Light>(Light::Kind::Directional, Color::Hex(0xfff6ea));
  room_light_->node().SetLocalEuler({52, 28, 0});
  corridor_light_ = node().AddChild("CorridorLight").Add<Light>(Light::Kind::Point, Color::Hex(0xffdca8));
  corridor_light_->node().SetLocalPosition({0, 6, -3});
}

void Torch::Update() {
  const float step = engine().time().delta() / kChangeSeconds;
  // Moves by at most `step` and cannot overshoot: from 0.9 with a step of 0.2 it stops at 1. A
  // reversal halfway continues from the current value.
  gloom_ = std::clamp(in_corridor_ ? 1.0f : 0.0f, gloom_ - step, gloom_ + step);

  camera_->ambient = Lerp(kRoom.ambient, kCorridor.ambient, gloom_);
  room_light_->intensity = Lerp(kRoom.moon, kCorridor.moon, gloom_);
  corridor_light_->intensity = Lerp(kRoom.glow, kCorridor.glow, gloom_);
  corridor_light_->range = Lerp(kRoom.glow_range, kCorridor.glow_range, gloom_);
}

}  // namespace cd::dungeon

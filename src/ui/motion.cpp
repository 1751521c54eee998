/*
 * Turns elapsed time into a place within a cycle and writes the alpha, angle, light, colour or
 * position that belongs to it, while the scale is left to a looping tween. Cycles taken from real
 * time stay in step with each other; the others add up or read the engine's game time.
 */
#include "ui/motion.h"

#include <numbers>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace cd {
namespace {

/// How far real time is through a cycle of that length, from 0 to 1.
float Phase(Engine& engine, float seconds) { return static_cast<float>(glm::fract(engine.time().real() / seconds)); }

}  // namespace

void Flashing::Update() {
  fade_time_ = time_equal_ ? Phase(engine(), 1) : glm::fract(fade_time_ + engine().time().delta());
  // Full at both ends of the cycle and lowest in the middle: with `alpha_` 0.4 it is 1 at 0, 0.8
  // at a quarter and 0.6 at half.
  WidgetOf(node()).alpha = 1 - alpha_ + alpha_ * std::abs(2 * fade_time_ - 1);
}

void Rotate::Update() {
  turned_ = glm::fract(turned_ + engine().time().delta() / seconds_);
  node().SetLocalEuler({0, 0, -360 * turned_});
}

void scalling::FadeOut() {
  node().SetLocalScale(from_);
  TweenScale(*this, node(), to_, time_).SetLoops(kLoopForever);
}

void Lighting::Update() {
  const double angle = engine().time().now() / duration_ * std::numbers::pi / 2;
  if (Light* light = node().Get<Light>()) light->intensity = static_cast<float>(std::cos(angle)) + 0.5f;
}

void MaterialFlash::Update() {
  fade_time_ = std::fmod(fade_time_ + engine().time().delta(), ftime);
  const float alpha = min_alpha + plus_alpha * (1 - std::abs(2 * fade_time_ / ftime - 1));
  if (MeshRenderer* mesh = node().Get<MeshRenderer>()) mesh->color = color.WithAlpha(alpha);
}

void Bob::Update() {
  const Vec2 offset = reach_ * Evaluate(Ease::InOutSine, 1 - std::abs(2 * Phase(engine(), seconds_) - 1));
  // Only the change since the last frame is added, so other code can move the node meanwhile
  // without being overwritten.
  node().SetLocalPosition(node().local_position() + Vec3(offset - std::exchange(offset_, offset), 0));
}

}  // namespace cd

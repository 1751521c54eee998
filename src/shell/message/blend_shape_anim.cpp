/*
 * Drives the blend shapes of a face with routines that run side by side: one blinks, one moves the
 * mouth while `voice_onoff_` is set, and one pulses on story models. Enabling starts the blinking
 * and the pulse, and disabling stops everything, so the mouth then waits for the next
 * `Voice(true)`.
 */
#include "shell/message/blend_shape_anim.h"

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"

namespace cd {
namespace {

constexpr int kMouthShape = 1;
constexpr int kPulseShape = 2;
constexpr int kFullWeight = 100;
constexpr float kBlinkPause = 2.0f;
constexpr float kBlinkStep = 0.05f;

/// Rises from 0 to 50 and falls again, once in each second since `began`.
int Swell(double now, double began) {
  // The easing makes the rise quicker than the fall: the peak comes about 0.29 seconds in, and at
  // half a second the eased value is 75, which gives 100 - 75 = 25.
  const auto value =
      static_cast<int>(kFullWeight * Evaluate(Ease::OutQuad, static_cast<float>(glm::fract(now - began))));
  return std::min(value, kFullWeight - value);
}

}  // namespace

BlendShapeAnim::BlendShapeAnim(MeshRenderer& mesh, const Setup& setup) : mesh_(mesh), setup_(setup) {}

void BlendShapeAnim::OnEnabled() {
  if (setup_.story) Start(Pulse());
  blink_ = Start(maba());
}

void BlendShapeAnim::OnDisabled() {
  StopAllRoutines();
  voice_onoff_ = false;
}

void BlendShapeAnim::Voice(bool on) {
  if (setup_.kuti == kNoShape) return;
  voice_onoff_ = on;
  // A repeated "on" keeps the running routine. "Off" only clears the flag; VoiceWait sees that at
  // its next frame and closes the mouth itself.
  if (on && !lip_sync_.running()) lip_sync_ = Start(VoiceWait());
}

void BlendShapeAnim::ChangeFace(int i) {
  // A blink may be half done on the old shape, so it is stopped before `face` changes and started
  // anew on the new one.
  blink_.Stop();
  lip_sync_.Stop();
  setup_.face = i;
  if (mesh_ && (i == kBackFace || i == kFrontFace)) {
    mesh_->node().SetLocalEuler({0, i == kBackFace ? 180 : 0, 0});
    // The shape of the other face is held at full weight: kBackFace turns the node by 180 and sets
    // shape 3 to 100, while blinking moves shape 2.
    SetWeight(i == kBackFace ? kFrontFace : kBackFace, kFullWeight);
  }
  blink_ = Start(maba());
}

Routine BlendShapeAnim::Pulse() {
  for (const double began = engine().time().now();; co_await NextFrame()) {
    SetWeight(kPulseShape, 2 * Swell(engine().time().now(), began));
  }
}

// Each round waits 2 seconds, blinks once or twice, waits 2 more, and then either blinks once or
// waits a third time.
Routine BlendShapeAnim::maba() {
  Random& random = engine().random();
  while (true) {
    co_await Seconds(kBlinkPause);
    co_await (random.Int(0, 2) == 0 ? maba2() : maba1());
    co_await Seconds(kBlinkPause);
    if (random.Int(0, 2) == 0) {
      co_await maba1();
    } else {
      co_await Seconds(kBlinkPause);
    }
  }
}

// Full weight, then 10, then 0, with 0.05 seconds after each of the first two: about a tenth of a
// second in all.
Routine BlendShapeAnim::maba1() {
  for (const int weight : {kFullWeight, 10}) {
    SetWeight(setup_.face, weight);
    co_await Seconds(kBlinkStep);
  }
  SetWeight(setup_.face, 0);
}

Routine BlendShapeAnim::maba2() {
  co_await maba1();
  co_await Seconds(kBlinkStep);
  co_await maba1();
}

Routine BlendShapeAnim::VoiceWait() {
  for (const double began = engine().time().now(); voice_onoff_; co_await NextFrame()) {
    SetWeight(setup_.kuti, Swell(engine().time().now(), began));
  }
  SetWeight(setup_.kuti, 0);
}

void BlendShapeAnim::SetWeight(int shape, int weight) {
  if (mesh_) mesh_->SetBlendShapeWeight(shape, static_cast<float>(weight));
}

// A model without a "Face" node, or whose "Face" has no mesh renderer, is left without a driver.
void AddFaceDriver(Node& model, bool story) {
  const Node* face = model.FindDescendant("Face");
  if (MeshRenderer* mesh = face ? face->Get<MeshRenderer>() : nullptr) {
    model.Add<BlendShapeAnim>(*mesh, BlendShapeAnim::Setup{.kuti = kMouthShape, .story = story});
  }
}

}  // namespace cd

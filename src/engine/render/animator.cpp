/*
 * Finds the state that plays now and writes its pose to the nodes. Nothing is advanced from frame
 * to frame: the age of a state is the animator's clock less the time it started. Play, state and
 * Pose therefore first catch up with the states that have ended since the last call.
 */
#include "engine/render/animator.h"

#include "engine/render/mesh_renderer.h"

namespace cd {
namespace {

using Property = AnimationTarget::Property;

void Apply(const AnimationTarget& target, Node& node, Vec4 value) {
  switch (target.property) {
    case Property::Position: return node.SetLocalPosition(Vec3(value));
    case Property::Rotation: return node.SetLocalRotation(glm::normalize(Quat(value.w, Vec3(value))));
    case Property::Scale: return node.SetLocalScale(Vec3(value));
    case Property::Weight:
      // Only x counts for a weight, scaled so that 0.5 becomes 50.
      if (auto* renderer = node.Get<MeshRenderer>()) renderer->SetAnimatedWeight(target.shape, value.x * 100.0f);
  }
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimationSet> set, std::vector<Handle<Node>> nodes)
    : set_(std::move(set)), nodes_(std::move(nodes)) {}

bool Animator::Play(std::string_view state, float fade_seconds) {
  const auto found = set_->Find(state);
  if (!found) return false;
  FollowFinishedStates();
  // Only a looping state is left to run on; one that plays once starts again from its beginning.
  if (*found == current_.state && set_->states[*found].loop) return true;
  // A model that has only just appeared has no pose to fade from.
  Enter({*found, Now()}, Now() > 0.0 ? fade_seconds : 0.0f);
  return true;
}

const std::string& Animator::state() {
  FollowFinishedStates();
  return set_->states[current_.state].name;
}

void Animator::Pose() {
  FollowFinishedStates();
  const double now = Now();
  const double time = now - current_.started;
  for (std::size_t index = 0; index < nodes_.size(); ++index) {
    // Nodes and targets share the index, so an empty handle is skipped and never removed.
    if (!nodes_[index]) continue;
    const AnimationTarget& target = set_->targets[index];
    Vec4 value = set_->Sample(current_.state, index, time);
    // With no fade this is false from time 0 on, which also keeps the division below from a zero.
    // The state being left keeps moving on its own clock while it fades.
    if (time < fade_seconds_) {
      value = MixValues(set_->Sample(previous_.state, index, now - previous_.started), value,
                        static_cast<float>(time) / fade_seconds_, target.property == Property::Rotation);
    }
    Apply(target, *nodes_[index], value);
  }
}

void Animator::OnEnabled() {
  Animated::OnEnabled();
  live_since_ = engine().time().now();
}

void Animator::OnDisabled() {
  Animated::OnDisabled();
  seconds_played_ += engine().time().now() - live_since_;
}

// Adds the live span under way to those already ended: 3 seconds live, 10 disabled and 2 live
// again make 5.
double Animator::Now() const { return seconds_played_ + (live() ? engine().time().now() - live_since_ : 0.0); }

void Animator::Enter(Playback next, float fade_seconds) {
  previous_ = std::exchange(current_, next);
  fade_seconds_ = fade_seconds;
}

void Animator::FollowFinishedStates() {
  // Counting the steps ends a ring of states that take no time.
  for (std::size_t step = 0; step < set_->states.size(); ++step) {
    const AnimationState& played = set_->states[current_.state];
    // The next state starts when this one ended, not when that was noticed. One begun at 2 that
    // lasts 1.5, looked at when the clock says 4, gives a follower that started at 3.5 and is
    // already half a second in.
    const double end = current_.started + played.duration;
    if (played.loop || !played.next || Now() < end) return;
    Enter({*played.next, end}, kDefaultFade);
  }
}

void MeshFade::Pose() {
  double age = engine().time().now() - started_;
  // A curve whose last key is at 0 has no length to wrap by, and fmod would give NaN.
  if (loop_ && alpha_->times.back() > 0.0f) age = std::fmod(age, alpha_->times.back());
  if (auto* renderer = node().Get<MeshRenderer>()) renderer->color.a = alpha_->Sample(static_cast<float>(age)).x;
}

void MeshFade::OnEnabled() {
  Animated::OnEnabled();
  started_ = engine().time().now();
}

}  // namespace cd

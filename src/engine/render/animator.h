// Plays a model's named states in game time. Poses are worked out only for a frame that is drawn.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/animation.h"
#include "engine/render/roster.h"

namespace cd {

/// Something whose look follows from the clock.
class Animated : public Listed<Animated> {
 public:
  /// Brings the nodes up to date. The renderer calls it before each frame.
  virtual void Pose() = 0;
};

/// On the root of an instance whose model has states. Its clock stands still while it is not live.
class Animator : public Animated {
 public:
  static constexpr float kDefaultFade = 0.1f;

  /// `nodes` has the node of each of the set's targets. It begins in the first state.
  Animator(std::shared_ptr<const AnimationSet> set, std::vector<Handle<Node>> nodes);

  /// Fades into a state from its beginning; a looping state that is already playing just goes on. False, with nothing
  /// changed, when the model has no such state.
  bool Play(std::string_view state, float fade_seconds = kDefaultFade);
  /// The state being played, which may have followed the one that was asked for.
  const std::string& state();

  void Pose() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Playback {
    std::size_t state = 0;
    double started = 0.0;
  };

  double Now() const;
  void Enter(Playback next, float fade_seconds);
  void FollowFinishedStates();

  std::shared_ptr<const AnimationSet> set_;
  std::vector<Handle<Node>> nodes_;
  Playback current_;
  Playback previous_;
  float fade_seconds_ = 0.0f;
  double seconds_played_ = 0.0;
  double live_since_ = 0.0;
};

/// Drives the alpha of its node's mesh by the time since it became live.
class MeshFade : public Animated {
 public:
  MeshFade(std::shared_ptr<const Curve> alpha, bool loop) : alpha_(std::move(alpha)), loop_(loop) {}

  void Pose() override;
  void OnEnabled() override;

 private:
  std::shared_ptr<const Curve> alpha_;
  bool loop_;
  double started_ = 0.0;
};

}  // namespace cd

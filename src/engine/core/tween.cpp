/*
 * Animates values by calling a setter with an eased progress once a frame. The Tween functions
 * wrap a getter and a setter into a `begin` closure, which Begin hands to the engine's Tweener.
 * The first update past the delay calls `begin`, which reads the start value and returns the
 * `apply` that later updates reuse. The Tween handle and the Tweener's list share one TweenState,
 * so the setters act on the listed tween.
 */
#include "engine/core/tween.h"

#include <numbers>

#include "engine/core/engine.h"

namespace cd {

struct TweenState {
  using Apply = std::function<void(float progress)>;

  // An empty target means that the tween was given no node; a target that was set and has since
  // died ends the tween.
  bool Running() const { return !ended && host && (target.empty() || target); }

  Handle<Component> host;
  Handle<Node> target;
  float seconds = 0.0f;
  std::function<Apply()> begin;  ///< Reads the start value.
  Apply apply;
  double elapsed = 0.0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  std::string id;
  std::function<void()> on_update;
  std::function<void()> on_complete;
  bool real_time = false;
  bool ended = false;
};

namespace {

class Tweener final : public EngineSystem {
 public:
  explicit Tweener(Engine& engine) : time_(engine.time()) {}

  Tween Add(TweenState state) { return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state)))); }

  template <typename Predicate>
  void KillIf(Predicate matches) {
    // Only marks them, so a callback may kill tweens while AfterUpdate walks the list.
    for (const auto& tween : tweens_) tween->ended |= matches(*tween);
  }

  void AfterUpdate() override {
    // Tweens that a callback starts get their first update in the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
      // Asked just before each turn, since an earlier tween's callback may have killed this one or
      // destroyed its host.
      if (tweens_[i]->Running()) Advance(*tweens_[i]);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->Running(); });
  }

 private:
  void Advance(TweenState& tween) const {
    tween.elapsed += tween.real_time ? time_.unscaled_delta() : time_.delta();
    if (tween.elapsed < 0.0) return;
    if (!tween.apply) tween.apply = tween.begin();

    const bool endless = tween.loops == kLoopForever;
    // A length of zero completes at once, even when endless, which also keeps the code below from
    // dividing by zero.
    const bool complete =
        tween.seconds <= 0.0f || (!endless && tween.elapsed + kTimeTolerance >= double{tween.seconds} * tween.loops);
    // With 0.5 s a lap and four loops, 1.2 s is lap 2 at t = 0.4. Completion is lap 3 at exactly t
    // = 1, however far the frame overshot.
    const int lap = complete ? tween.loops - 1 : static_cast<int>(tween.elapsed / tween.seconds);
    float t = complete ? 1.0f : static_cast<float>(tween.elapsed / tween.seconds - lap);
    // Odd laps run backwards, so four Yoyo loops end at the start value and three at the end
    // value.
    if (tween.loop_type == LoopType::Yoyo && lap % 2 == 1) t = 1.0f - t;

    tween.apply(Evaluate(tween.ease, t));
    if (tween.on_update) tween.on_update();
    // Marked as ended before the callback, which thus sees running() as false. A tween that its
    // setter or on_update has killed does not complete.
    if (complete && !std::exchange(tween.ended, true) && tween.on_complete) tween.on_complete();
  }

  const Time& time_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

Tween Begin(Component& host, Node* target, float seconds, std::function<TweenState::Apply()> begin) {
  return host.engine().Get<Tweener>().Add(
      {.host = host, .target = target, .seconds = seconds, .begin = std::move(begin)});
}

template <typename Get, typename T, typename Set>
Tween Between(Component& host, Node* target, Get get, T to, float seconds, Set set) {
  return Begin(host, target, seconds, [=] {
    // The capture calls `get` when `begin` runs, not when the tween is made. Integers go through
    // double, so the difference cannot overflow: 0 to 5 at t = 0.5 is 2.5, which becomes 2.
    return [=, from = get()](float t) {
      if constexpr (std::same_as<T, int>) {
        set(static_cast<int>(std::llrint(from + (static_cast<double>(to) - from) * t)));
      } else {
        set(Lerp(from, to, t));
      }
    };
  });
}

/// Reads and writes one of a node's vectors.
struct Channel {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Channel kWorld{&Node::position, &Node::SetPosition};
constexpr Channel kLocal{&Node::local_position, &Node::SetLocalPosition};
constexpr Channel kScale{&Node::local_scale, &Node::SetLocalScale};

// The closures hold the node by reference. That rests on passing it as the target too, because the
// Tweener stops calling them once the target has died.
Tween Slide(Component& host, Node& node, Channel channel, Vec3 to, float seconds) {
  return Between(
      host, &node, [&node, channel] { return (node.*channel.get)(); }, to, seconds,
      [&node, channel](Vec3 value) { (node.*channel.set)(value); });
}

Tween SlideAlong(Component& host, Node& node, Channel channel, Axis axis, float to, float seconds) {
  const int index = std::to_underlying(axis);
  return Between(
      host, &node, [&node, channel, index] { return (node.*channel.get)()[index]; }, to, seconds,
      [&node, channel, index](float value) {
        // Read afresh at each update, so tweens on X and Y of one node can run side by side.
        Vec3 whole = (node.*channel.get)();
        whole[index] = value;
        (node.*channel.set)(whole);
      });
}

Tween Hop(Component& host, Node& node, Channel channel, Vec3 to, float height, int hops, float seconds) {
  const auto begin = [=, &node] {
    return [=, &node, from = (node.*channel.get)()](float t) {
      const float phase = glm::fract(t * static_cast<float>(hops));
      (node.*channel.set)(Lerp(from, to, t) + Vec3(0.0f, 4.0f * height * phase * (1.0f - phase), 0.0f));
    };
  };
  return Begin(host, &node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exactly 1 whatever rounding the formulas bring, so that a tween can end on its very end value.
  if (t >= 1.0f) return 1.0f;
  constexpr float kOvershoot = 1.70158f;
  const float left = 1.0f - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * left * left;
    case Ease::OutCubic: return 1.0f - left * left * left;
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    // Passes 1 before it settles: t = 0.5 gives about 1.09, so setters must bear values beyond the
    // end.
    case Ease::OutBack: return 1.0f + left * left * (kOvershoot - (kOvershoot + 1.0f) * left);
  }
  std::unreachable();
}

// Returns another handle to the same state, so calls chain. The setters need a handle that has a
// state; running and Kill also take an empty one.
Tween Tween::SetEase(Ease ease) const {
  state_->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  state_->loops = count;
  state_->loop_type = type;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // A delay is time before zero. Set on a tween under way, it makes that wait again but keeps the
  // start value already read.
  state_->elapsed = -seconds;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  state_->id = std::move(id);
  return *this;
}

Tween Tween::InRealTime() const {
  // The unscaled delta is still cut to a third of a second after a stall.
  state_->real_time = true;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  state_->on_update = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  state_->on_complete = std::move(callback);
  return *this;
}

bool Tween::running() const { return state_ && state_->Running(); }

void Tween::Kill() const {
  if (state_) state_->ended = true;
}

Wait Tween::operator co_await() const {
  // The copied handle keeps the state alive after the Tweener has dropped it.
  return Until([tween = *this] { return !tween.running(); });
}

void KillTweens(Engine& engine, std::string_view id) {
  engine.Get<Tweener>().KillIf([id](const TweenState& tween) { return tween.id == id; });
}

void KillTweens(const Node& target) {
  // Tweens made without a node do not match, even when their setter moves this one.
  target.engine().Get<Tweener>().KillIf([&target](const TweenState& tween) { return tween.target.get() == &target; });
}

Tween TweenFloat(Component& host, std::function<float()> get, float to, float seconds, std::function<void(float)> set) {
  return Between(host, nullptr, std::move(get), to, seconds, std::move(set));
}

Tween TweenFloat(Component& host, float from, float to, float seconds, std::function<void(float)> set) {
  return TweenFloat(host, [from] { return from; }, to, seconds, std::move(set));
}

Tween TweenInt(Component& host, std::function<int()> get, int to, float seconds, std::function<void(int)> set) {
  return Between(host, nullptr, std::move(get), to, seconds, std::move(set));
}

Tween TweenInt(Component& host, int from, int to, float seconds, std::function<void(int)> set) {
  return TweenInt(host, [from] { return from; }, to, seconds, std::move(set));
}

Tween TweenColor(Component& host, std::function<Color()> get, Color to, float seconds, std::function<void(Color)> set) {
  return Between(host, nullptr, std::move(get), to, seconds, std::move(set));
}

Tween TweenColor(Component& host, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return TweenColor(host, [from] { return from; }, to, seconds, std::move(set));
}

Tween TweenMove(Component& host, Node& node, Vec3 to, float seconds) { return Slide(host, node, kWorld, to, seconds); }

Tween TweenLocalMove(Component& host, Node& node, Vec3 to, float seconds) {
  return Slide(host, node, kLocal, to, seconds);
}

Tween TweenMove(Component& host, Node& node, Axis axis, float to, float seconds) {
  return SlideAlong(host, node, kWorld, axis, to, seconds);
}

Tween TweenLocalMove(Component& host, Node& node, Axis axis, float to, float seconds) {
  return SlideAlong(host, node, kLocal, axis, to, seconds);
}

Tween TweenJump(Component& host, Node& node, Vec3 to, float height, int hops, float seconds) {
  return Hop(host, node, kWorld, to, height, hops, seconds);
}

Tween TweenScale(Component& host, Node& node, Vec3 to, float seconds) { return Slide(host, node, kScale, to, seconds); }

Tween TweenRotate(Component& host, Node& node, Vec3 to, float seconds) {
  return Begin(host, &node, seconds, [&node, end = EulerToQuat(to)] {
    return [&node, end, from = node.local_rotation()](float t) {
      // To go the short way, slerp may head for the negated `end`; the last update sets `end`
      // itself.
      node.SetLocalRotation(t == 1.0f ? end : glm::slerp(from, end, t));
    };
  });
}

}  // namespace cd

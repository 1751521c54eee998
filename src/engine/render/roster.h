// The live components of one kind, so that drawing and ray casts never walk the tree.
#pragma once

#include <span>
#include <vector>

#include "engine/core/engine.h"

namespace cd {

template <typename T>
class Listed;

template <typename T>
class Roster : public EngineSystem {
 public:
  explicit Roster(Engine&) {}

  /// In no particular order.
  std::span<T* const> members() const { return members_; }

 private:
  friend class Listed<T>;

  std::vector<T*> members_;
};

/// The base of a component `T` that is in `Roster<T>` while it is live. Joining and leaving take constant time.
template <typename T>
class Listed : public Component {
 public:
  void OnCreated() override { members_ = &engine().template Get<Roster<T>>().members_; }

  void OnEnabled() override {
    place_ = members_->size();
    members_->push_back(static_cast<T*>(this));
  }

  void OnDisabled() override {
    T* last = members_->back();
    last->Listed::place_ = place_;
    (*members_)[place_] = last;
    members_->pop_back();
  }

 private:
  std::vector<T*>* members_ = nullptr;
  std::size_t place_ = 0;
};

/// Bit n stands for the nodes of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

}  // namespace cd

// An object of the scene tree: a name, a placement, components and children.
#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace cd {

/// Which placement a node keeps when it changes parent.
enum class Keep { Local, World };

class Node {
 public:
  Node(Engine& engine, std::string node_name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  Engine& engine() const { return engine_; }

  // Tree. Children stand in order of arrival.

  /// A new active last child on this node's layer.
  Node& AddChild(std::string child_name = {});
  void SetParent(Node& parent, Keep keep = Keep::Local);
  void SetSiblingIndex(int index);
  int SiblingIndex() const;
  Node* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  /// A view of `Node&`; do not add or move children while walking it.
  auto children() const {
    return children_ | std::views::transform([](const std::unique_ptr<Node>& node) -> Node& { return *node; });
  }
  /// The node at a path of names such as "Body/Head", hidden or not.
  Node* Find(std::string_view path) const;
  /// The first node of that name anywhere below this one, depth first, hidden or not.
  Node* FindDescendant(std::string_view wanted) const;

  /// Destroys the node and its children at the end of the frame; until then they stay in the tree.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  /// Destroy has been called on this node.
  bool doomed() const { return doomed_; }

  /// Hiding a node hides its children and stops the routines of them all.
  void SetActive(bool active);
  bool active() const { return active_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }

  void SetLayerRecursively(int new_layer);

  // Components.

  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(
        std::move(component), !requires { requires std::same_as<decltype(&T::OnStart), Inherited>; },
        !requires {
          requires std::same_as<decltype(&T::Update), Inherited>;
          requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        });
    return added;
  }

  /// The first component that is a T (which may be an interface), or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first T on this node or below it, depth first, hidden or not.
  template <typename T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& node : children_) {
      if (T* found = node->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// The nearest T on this node or above it.
  template <typename T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  /// Calls `visit(T&)` for every T on this node and below it, hidden or not.
  template <typename T, typename F>
  void ForEach(F&& visit) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
    for (const auto& node : children_) node->ForEach<T>(visit);
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Placement. Angles are Euler degrees.

  Vec3 local_position() const { return position_; }
  Quat local_rotation() const { return rotation_; }
  Vec3 local_scale() const { return scale_; }
  Vec3 local_euler() const { return QuatToEuler(rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  /// The same in world space.
  Vec3 position() const { return Vec3(world_matrix()[3]); }
  Quat rotation() const;
  Vec3 euler() const { return QuatToEuler(rotation()); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
  /// Turns the node's +z towards a world point, keeping its top up.
  void LookAt(Vec3 target);
  /// From this node's space to the world; cached until the node or an ancestor moves.
  const Mat4& world_matrix() const;

  const std::shared_ptr<Lifetime>& lifetime() const;

  std::string name;
  std::string_view tag;  ///< A literal.
  int layer = 0;         ///< 0 to 31.

 private:
  friend class Engine;

  void Attach(std::unique_ptr<Component> component, bool needs_start, bool needs_updates);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity();
  void RefreshComponents();
  void Moved();
  Vec3 WorldScale() const;

  Engine& engine_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::shared_ptr<Lifetime> lifetime_;  ///< Made when the first handle is.
  Vec3 position_{0.0f};
  Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale_{1.0f};
  mutable Mat4 world_matrix_;
  mutable bool world_stale_ = true;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  bool doomed_ = false;
};

/// Destroys the node behind a handle to a node or a component, if there still is one.
template <typename T>
void Destroy(const Handle<T>& handle) {
  if (!handle) return;
  if constexpr (std::same_as<T, Node>) {
    handle->Destroy();
  } else {
    handle->node().Destroy();
  }
}

}  // namespace cd

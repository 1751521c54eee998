/*
 * Keeps the tree's links, activity flags and world matrices in step as nodes are added, moved,
 * hidden and destroyed. A parent owns its children, and a change of place passes that ownership
 * through Detach. Placement setters end in Moved, which marks cached matrices stale for
 * world_matrix to rebuild on demand. Activity spreads as flags first and reaches the components
 * afterwards, while Destroy only queues the node with the engine.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace cd {

Node::Node(Engine& engine, std::string node_name) : name(std::move(node_name)), engine_(engine) {}

Node::~Node() {
  // Handles share this record and may outlast the node; once `readable` is false, their `->`
  // throws instead of reading freed memory.
  if (lifetime_) *lifetime_ = {.alive = false, .readable = false};
}

const std::shared_ptr<Lifetime>& Node::lifetime() const {
  if (!lifetime_) lifetime_ = std::make_shared<Lifetime>();
  return lifetime_;
}

Node& Node::AddChild(std::string child_name) {
  Node& added = *children_.emplace_back(std::make_unique<Node>(engine_, std::move(child_name)));
  added.parent_ = this;
  added.layer = layer;
  // A child added under a hidden node starts hidden, though its own flag is on.
  added.active_in_hierarchy_ = active_in_hierarchy_;
  return added;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (!parent_ || &parent == parent_) return;
  // The world placement depends on the old parent, so it is read before Detach.
  const Vec3 old_position = position();
  const Quat old_rotation = rotation();
  const Vec3 old_scale = WorldScale();

  parent.children_.push_back(Detach());
  parent_ = &parent;
  Moved();
  if (keep == Keep::World) {
    SetPosition(old_position);
    SetRotation(old_rotation);
    SetLocalScale(old_scale / parent.WorldScale());
  }
  RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out first, so that the erase destroys an empty pointer and not the node.
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node: with three children, index 5 is clamped to 2,
  // the last place.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.child_count()), std::move(self));
  parent_ = &parent;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& node : children_) {
    if (node->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? node.get() : node->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  for (const auto& node : children_) {
    if (node->name == wanted) return node.get();
    if (Node* found = node->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

void Node::Destroy() {
  // The flag lets a node into the queue once, however often it is destroyed.
  if (!std::exchange(doomed_, true)) engine_.doomed_.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  // The timer needs a component to run on, so a bare node is given a plain one.
  Component& timer = components_.empty() ? Add<Component>() : *components_.front();
  timer.After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  for (const auto& node : children_) node->Destroy();
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  const bool was_active = active_in_hierarchy_;
  // All flags are settled before any callback, so that OnEnabled may start routines on the children.
  SpreadActivity();
  if (active_in_hierarchy_ != was_active) RefreshComponents();
}

void Node::SpreadActivity() {
  const bool active = active_ && parent_ && parent_->active_in_hierarchy_;
  // Apart from their own flags, the children depend on this one alone, so where it stays the same
  // the branch below is right already.
  if (active == active_in_hierarchy_) return;
  active_in_hierarchy_ = active;
  for (const auto& node : children_) node->SpreadActivity();
}

void Node::RefreshComponents() {
  // By index: a callback may add components and children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child that is itself switched off was inactive before and stays so.
    if (children_[i]->active_) children_[i]->RefreshComponents();
  }
}

void Node::SetLayerRecursively(int new_layer) {
  layer = new_layer;
  for (const auto& node : children_) node->SetLayerRecursively(new_layer);
}

void Node::Attach(std::unique_ptr<Component> component, bool needs_start, bool needs_updates) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.needs_start_ = needs_start;
  added.needs_updates_ = needs_updates;
  added.OnCreated();
  added.Refresh();
}

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Moved();
}

Quat Node::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->world_matrix()) * Vec4(position, 1.0f)) : position);
}

void Node::SetRotation(Quat rotation) {
  // For unit quaternions the conjugate is the inverse.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target) {
  const Vec3 way = target - position();
  // A target straight along +x gives atan2(1, 0), a turn of 90 degrees about y; a higher target
  // gives a negative x angle, which tips +z upwards.
  SetEuler(glm::degrees(Vec3(std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0.0f)));
}

const Mat4& Node::world_matrix() const {
  if (world_stale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1.0f);
    // The parent is brought up to date first, so a fresh node has only fresh ancestors; that is
    // what lets Moved stop at a stale one.
    world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
    world_stale_ = false;
  }
  return world_matrix_;
}

void Node::Moved() {
  // Below a stale node everything is stale already.
  if (std::exchange(world_stale_, true)) return;
  for (const auto& node : children_) node->Moved();
}

}  // namespace cd

/*
 * Turns a model's flat list of nodes into a live tree with its components. `AddNode` makes one
 * node, and `Instantiate` goes through the list once, hanging each node under one made earlier,
 * before it connects the animation targets to the new nodes.
 */
#include "engine/render/model.h"

#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace cd {
namespace {

// The countdown begins in `OnStart`, not when the component is added.
class SelfRemoval : public Component {
 public:
  explicit SelfRemoval(float seconds) : seconds_(seconds) {}

  void OnStart() override { node().DestroyAfter(seconds_); }

 private:
  float seconds_;
};

Node& AddNode(Node& parent, const ModelNode& source) {
  Node& node = parent.AddChild(source.name);
  // A node without a layer of its own keeps the one it got from `AddChild`.
  node.layer = source.layer.value_or(node.layer);
  node.SetLocalPosition(source.position);
  node.SetLocalRotation(source.rotation);
  node.SetLocalScale(source.scale);
  if (source.hidden) node.SetActive(false);
  if (source.mesh) node.Add<MeshRenderer>(source.mesh).billboard = source.billboard;
  if (source.fade) node.Add<MeshFade>(source.fade, source.fade_loop);
  if (source.emitter) node.Add<ParticleSystem>(source.emitter);
  return node;
}

}  // namespace

Node& Model::Instantiate(Node& parent) const {
  // The list must hold at least the root.
  Node& root = AddNode(parent, nodes.front());
  if (lifetime) root.Add<SelfRemoval>(*lifetime);
  if (nodes.size() == 1) return root;

  std::vector<Node*> made{&root};
  made.reserve(nodes.size());
  // `made` runs parallel to `nodes`, so a parent index works in both. This relies on parents
  // coming first: a node with parent 1 needs `made[1]` to exist.
  for (const ModelNode& source : nodes | std::views::drop(1)) made.push_back(&AddNode(*made[source.parent], source));
  if (animations) {
    std::vector<Handle<Node>> driven;
    // One handle per target, in the order of the targets, even if two of them share a node.
    for (const AnimationTarget& target : animations->targets) driven.emplace_back(made[target.node]);
    root.Add<Animator>(animations, std::move(driven));
  }
  return root;
}

}  // namespace cd

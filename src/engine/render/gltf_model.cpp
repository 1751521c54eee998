/*
 * Assembles a whole model from a .glb. `Model::Load` runs a `ModelReader` once: meshes are read
 * while it is constructed, then the scene's nodes are flattened into a list with parents before
 * children, and animations come last because they need each node's place and rest pose. Anything
 * thrown on the way becomes the error string that `Load` returns.
 */
#include <algorithm>

#include "engine/render/gltf_readers.h"

namespace cd {
namespace {

constexpr int kLayerCount = 32;
// Also limits the recursion of `AddNode`: depths 0 to 63 are accepted.
constexpr int kDeepestTree = 64;

// Each key is a pair of time and value: `[[0, 1], [2, 0]]` goes from 1 at time 0 to 0 at time 2.
std::shared_ptr<const Curve> ReadFade(const nlohmann::json& keys) {
  Curve curve;
  for (const nlohmann::json& key : keys) {
    curve.times.push_back(key.at(0));
    curve.values.emplace_back(key.at(1).get<float>());
  }
  Require(!curve.times.empty() && std::ranges::is_sorted(curve.times), "fade keys are missing or out of order");
  return std::make_shared<Curve>(std::move(curve));
}

// The members' initializers use one another, so their order of declaration matters: `file_`, then
// `document_`, then the rest. `document_` refers into this very object, so a copy would still
// point at the first one's file.
class ModelReader {
 public:
  explicit ModelReader(std::string_view glb) : file_(glb) {}

  // Moves the model out, so it can be called only on a temporary.
  Model Read() && {
    // A file that names no default scene has -1 here and gets scene 0.
    const std::vector<int>& tops = document_.scenes.at(std::max(document_.defaultScene, 0)).nodes;
    // The root is always at place 0. A single plain top node takes it and is its own parent;
    // otherwise an empty node goes there and the tops become its children.
    if (tops.size() != 1 || !CanBeRoot(tops.front())) model_.nodes.push_back({.name = "Model"});
    for (const int top : tops) {
      AddNode(top, 0, 0);
      const nlohmann::json extras = ExtrasOf(document_.nodes[top]);
      // With several tops, the last one that has a lifetime decides.
      if (extras.contains("lifetime")) model_.lifetime = extras["lifetime"].get<float>();
    }
    if (!document_.animations.empty()) {
      model_.animations = std::make_shared<AnimationSet>(ReadAnimations(file_, model_.nodes, places_));
    }
    return std::move(model_);
  }

 private:
  // True for a node that has no transform of its own and that no animation drives. Only x, y and z
  // of the rotation are compared, so w may be 1 or -1.
  bool CanBeRoot(int index) const {
    const tinygltf::Node& node = document_.nodes.at(index);
    const auto drives_it = [&](const tinygltf::Animation& animation) {
      return std::ranges::count(animation.channels, index, &tinygltf::AnimationChannel::target_node) > 0;
    };
    return ToVector(node.translation) == Vec4(0.0f) && Vec3(ToVector(node.rotation)) == Vec3(0.0f) &&
           ToVector(node.scale, Vec4(1.0f)) == Vec4(1.0f) && std::ranges::none_of(document_.animations, drives_it);
  }

  void AddNode(int index, std::size_t parent, int depth) {
    // A node that already has a place was reached twice, through a second parent or a cycle. The
    // place is set before the children are visited, so a cycle is caught on its return.
    Require(!places_.at(index) && depth < kDeepestTree, "the nodes are not a tree");
    const std::size_t place = model_.nodes.size();
    places_[index] = place;
    model_.nodes.push_back(ReadNode(document_.nodes[index], parent));
    for (const int child : document_.nodes[index].children) AddNode(child, place, depth + 1);
  }

  ModelNode ReadNode(const tinygltf::Node& source, std::size_t parent) const {
    const nlohmann::json extras = ExtrasOf(source);
    const Vec4 rotation = ToVector(source.rotation, {0.0f, 0.0f, 0.0f, 1.0f});
    // glTF stores w last, but the quaternion's constructor takes it first.
    ModelNode node{
        .name = source.name,
        .parent = parent,
        .position = ToVector(source.translation),
        .rotation = glm::normalize(Quat(rotation.w, Vec3(rotation))),
        .scale = ToVector(source.scale, Vec4(1.0f)),
        .hidden = extras.value("hidden", false),
        .billboard = extras.value("billboard", false),
        .fade_loop = extras.value("fade_loop", false),
    };
    if (source.mesh >= 0) node.mesh = meshes_.at(source.mesh);
    if (extras.contains("fade")) node.fade = ReadFade(extras["fade"]);
    if (extras.contains("emitter")) node.emitter = std::make_shared<Emitter>(ReadEmitter(extras["emitter"]));
    if (extras.contains("layer")) node.layer = extras["layer"].get<int>();
    Require(!node.layer || (*node.layer >= 0 && *node.layer < kLayerCount), "a layer is out of range");
    return node;
  }

  GltfFile file_;
  const tinygltf::Model& document_ = file_.document();
  std::vector<MeshPtr> meshes_ = ReadMeshes(file_);
  std::vector<std::optional<std::size_t>> places_ = std::vector<std::optional<std::size_t>>(document_.nodes.size());
  Model model_;
};

}  // namespace

std::expected<ModelPtr, std::string> Model::Load(std::string_view glb) {
  try {
    return std::make_shared<Model>(ModelReader(glb).Read());
  } catch (const std::exception& error) {
    return std::unexpected(std::string("not a usable model: ") + error.what());
  }
}

}  // namespace cd

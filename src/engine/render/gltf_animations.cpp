/*
 * Turns each animation of a parsed file into one state of a shared set. A channel's sampler
 * becomes a curve, and the curve is stored in the newest state at the index its target has in the
 * set's list, so equal indices mean the same target in every state. `ReadCurve` runs first because
 * the code after it divides by the number of keys and takes the last key time.
 */
#include <algorithm>

#include "engine/render/gltf_readers.h"

namespace cd {
namespace {

using Property = AnimationTarget::Property;

// The last member is the node's own value for that property. A rotation goes in as x, y, z, w, the
// order in which glTF stores its keys.
AnimationTarget TransformTarget(const std::string& path, std::size_t place, const ModelNode& node) {
  if (path == "translation") return {place, Property::Position, 0, Vec4(node.position, 0.0f)};
  if (path == "scale") return {place, Property::Scale, 0, Vec4(node.scale, 0.0f)};
  Require(path == "rotation", "a channel drives an unknown property");
  return {place, Property::Rotation, 0, {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w}};
}

/// Adds a curve to the last state.
void AddCurve(AnimationSet& set, const AnimationTarget& target, Curve curve) {
  // A target not yet listed gives an index equal to the list's size, which is the slot that
  // `push_back` then fills.
  const auto index = static_cast<std::size_t>(std::ranges::find(set.targets, target) - set.targets.begin());
  if (index == set.targets.size()) set.targets.push_back(target);
  AnimationState& state = set.states.back();
  state.duration = std::max(state.duration, curve.times.back());
  // Targets that this state does not drive get empty curves. States read earlier keep their
  // shorter lists when a later one adds a target.
  state.curves.resize(set.targets.size());
  state.curves[index] = std::move(curve);
}

Curve ReadCurve(const GltfFile& file, const tinygltf::AnimationSampler& sampler) {
  Curve curve{.values = file.Vectors(sampler.output), .stepped = sampler.interpolation == "STEP"};
  for (const Vec4 time : file.Vectors(sampler.input)) curve.times.push_back(time.x);
  // Two keys may share a time.
  Require(!curve.times.empty() && std::ranges::is_sorted(curve.times), "key times are missing or out of order");
  return curve;
}

/// Each key of a weights channel holds a value for every shape.
void AddWeightCurves(AnimationSet& set, std::size_t place, const Curve& all) {
  // Values run key by key: with 2 keys and 6 values there are 3 shapes, and shape 2 of key 1 is
  // value 1 * 3 + 2 = 5.
  const std::size_t shapes = all.values.size() / all.times.size();
  for (std::size_t shape = 0; shape < shapes; ++shape) {
    Curve curve{.times = all.times, .stepped = all.stepped};
    for (std::size_t key = 0; key < all.times.size(); ++key) curve.values.push_back(all.values[key * shapes + shape]);
    AddCurve(set, {place, Property::Weight, static_cast<int>(shape)}, std::move(curve));
  }
}

}  // namespace

AnimationSet ReadAnimations(const GltfFile& file, const std::vector<ModelNode>& nodes,
                            const std::vector<std::optional<std::size_t>>& places) {
  AnimationSet set;
  const auto& animations = file.document().animations;
  for (const tinygltf::Animation& animation : animations) {
    set.states.push_back({.name = animation.name});
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // Throws when the channel names no node, or one that the scene does not reach.
      const std::size_t place = places.at(channel.target_node).value();
      Curve curve = ReadCurve(file, animation.samplers.at(channel.sampler));
      if (channel.target_path == "weights") {
        AddWeightCurves(set, place, curve);
        continue;
      }
      // Cubic splines fail here, since they store three values for each key.
      Require(curve.values.size() == curve.times.size(), "a channel has not one value for each key");
      AddCurve(set, TransformTarget(channel.target_path, place, nodes[place]), std::move(curve));
    }
  }
  // A second pass, because `next` may name a state that comes later in the file.
  for (std::size_t i = 0; i < animations.size(); ++i) {
    const nlohmann::json extras = ExtrasOf(animations[i]);
    set.states[i].loop = extras.value("loop", false);
    if (extras.contains("next")) set.states[i].next = set.Find(extras["next"].get<std::string>());
  }
  return set;
}

}  // namespace cd

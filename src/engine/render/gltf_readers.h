// The parts of a model, each read from a `GltfFile`. They throw as it does.
#pragma once

#include <vector>

#include "engine/render/gltf_file.h"
#include "engine/render/model.h"

namespace cd {

/// In the file's order.
std::vector<MeshPtr> ReadMeshes(const GltfFile& file);

/// `places` says where each of the file's nodes is in `nodes`.
AnimationSet ReadAnimations(const GltfFile& file, const std::vector<ModelNode>& nodes,
                            const std::vector<std::optional<std::size_t>>& places);

Emitter ReadEmitter(const nlohmann::json& json);

}  // namespace cd

// The small 3D rooms in which figures stand outside the dungeon.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "shell/assets/asset_manager.h"

namespace cd {

/// A lit camera that sees `layer`, in front of a figure at `parent`'s origin. It looks along -z, so +x is to the left.
Camera& AddStageCamera(Node& parent, int layer);
/// The same camera without its light.
Camera& AddStageEye(Node& parent, int layer, std::string name);

/// The room "Set/<name>" on `parent`'s layer; an empty node when the content lacks it.
Node& AddSet(AssetManager& assets, Node& parent, std::string_view name);

/// Does nothing for a model that is missing or has no such state.
void PlayState(const Node* model, std::string_view state);

}  // namespace cd

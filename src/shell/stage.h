// The small 3D rooms in which figures stand outside the dungeon.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/warm_up.h"
#include "shell/assets/asset_manager.h"

namespace cd {

/// The layers of the views that stand apart from the rest, each seen by a camera of its own alone, so that none shows
/// another's figures. Everything else is on layer 0, which the dungeon, the stories and the witch's room share.
enum StageLayer : int {
  kStageLayer = 10,  ///< The home tab's hall.
  kCardLayer = 11,   ///< The cards that a draw deals.
  kBonusLayer = 12,  ///< The wheel of the login bonus.
  kPanelLayer = 13,  ///< A character standing in a panel.
};
static_assert(std::to_underlying(kPanelLayer) < std::to_underlying(kWarmUpBackdropLayer), "the engine keeps those");

/// A lit camera that sees `layer`, in front of a figure at `parent`'s origin. It looks along -z, so +x is to the left.
Camera& AddStageCamera(Node& parent, int layer);
/// The same camera without its light.
Camera& AddStageEye(Node& parent, int layer, std::string name);

/// The room "Set/<name>" on `parent`'s layer; an empty node when the content lacks it.
Node& AddSet(AssetManager& assets, Node& parent, std::string_view name);

/// Does nothing for a model that is missing or has no such state.
void PlayState(const Node* model, std::string_view state);

}  // namespace cd

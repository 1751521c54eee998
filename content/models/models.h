// The groups of models that the stage makes; docs/content.md lists their names.
#pragma once

#include <string>
#include <string_view>

#include "content/models/kit/model.h"
#include "content/stage/stage.h"

namespace cd::content {

inline constexpr std::string_view kPrefabs = "prefabs";

/// World units to one unit of a figure, as the dungeon shows it.
inline constexpr float kFigureScale = 2.75f;

inline void AddModel(const Stage& stage, std::string_view bundle, const std::string& asset, const Model& model) {
  stage.AddAsset(bundle, asset + ".glb", ToGlb(model, asset.substr(asset.rfind('/') + 1)));
}

void MakeCast(const Stage& stage);
void MakeMonsters(const Stage& stage);
void MakeTileSets(const Stage& stage);
void MakeSpecialTiles(const Stage& stage);
void MakeObjects(const Stage& stage);
void MakeEffects(const Stage& stage);
void MakeRooms(const Stage& stage);
void MakeProps(const Stage& stage);

}  // namespace cd::content

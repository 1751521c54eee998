// Draws a floor's squares as their state says, inside a border of blocks.
#pragma once

#include <vector>

#include "dungeon/floors/floor_controller.h"
#include "dungeon/floors/tiles.h"
#include "engine/render/model.h"

namespace cd {
class AssetManager;
}

namespace cd::dungeon {

/// A tile is made when its square is first drawn, and made anew when the square's kind has changed.
class FloorView : public Component {
 public:
  FloorView(AssetManager& assets, const FloorController& floor, FloorLayout layout, bool last_floor);

  /// Brings the tiles up to date.
  void LateUpdate() override;

 private:
  struct TileView {
    Node* node = nullptr;
    MasuStatus kind = MasuStatus::Wall;
    float brightness = 1.0f;
  };

  void Show(TileView& view, Point cell, MasuStatus kind, float brightness);
  Node& MakeTile(Point cell, MasuStatus kind);

  AssetManager& assets_;
  const FloorController& floor_;
  FloorLayout layout_;
  bool last_floor_;
  std::vector<TileView> tiles_;  ///< Row by row, the border included.
  std::array<ModelPtr, kTileCount> models_;
};

}  // namespace cd::dungeon

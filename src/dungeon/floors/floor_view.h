// Draws a floor's squares as their state says, inside a border of blocks.
#pragma once

#include <optional>
#include <vector>

#include "dungeon/floors/floor_controller.h"
#include "dungeon/floors/tiles.h"
#include "engine/render/model.h"

namespace cd {
class AssetManager;
}

namespace cd::dungeon {

/// A tile is made when its square is first drawn, and made anew when the square's kind has changed. After the first
/// frame only the tiles whose squares have changed are looked at, those that are still fading, and the border's when
/// the window or the darkness moves.
class FloorView : public Component {
 public:
  FloorView(AssetManager& assets, FloorController& floor, FloorLayout layout, bool last_floor);

  /// Brings the tiles up to date.
  void LateUpdate() override;

 private:
  struct TileView {
    Node* node = nullptr;
    MasuStatus kind = MasuStatus::Wall;
    float brightness = 1.0f;
    bool due = false;  ///< Among the cells to look at in this frame.
  };

  /// Brings the tile of one cell, which may lie in the border, up to date.
  void Refresh(Point cell);
  /// True while the tile is still on its way to `brightness`.
  bool Show(TileView& view, Point cell, MasuStatus kind, float brightness);
  Node& MakeTile(Point cell, MasuStatus kind);
  TileView& ViewOf(Point cell);
  Point CellOf(std::size_t view) const;
  void MarkDue(Point cell);
  /// The square's own cell, and the border cells that are drawn along with it.
  void MarkSquareDue(Point square);
  void MarkBorderDue();

  AssetManager& assets_;
  FloorController& floor_;
  FloorLayout layout_;
  bool last_floor_;
  std::vector<TileView> tiles_;  ///< Row by row, the border included.
  std::array<ModelPtr, kTileCount> models_;

  // What the border was last drawn by.
  bool drawn_ = false;
  std::optional<Point> centre_;
  bool darkness_ = false;
  bool in_route_ = false;

  std::vector<std::size_t> due_;
  std::vector<std::size_t> fading_;
};

}  // namespace cd::dungeon

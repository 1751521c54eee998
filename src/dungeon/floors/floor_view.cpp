/*
 * Draws a floor's squares and the border of blocks around them, making tile nodes when first
 * needed and hiding them when they leave the drawn part. LateUpdate gathers due cells from the
 * floor's redraw notes, a changed border and unfinished fades, then Refresh brings them up to date
 * through Show. Views lie row by row in `tiles_`; ViewOf and CellOf translate between a place
 * there and a cell, whose coordinates are negative to the left of the floor and above it.
 */
#include "dungeon/floors/floor_view.h"

#include <algorithm>
#include <utility>

#include "dungeon/slots.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "shell/assets/asset_manager.h"

namespace cd::dungeon {
namespace {

// The border's blocks before the first square, and after the last one.
constexpr Point kBorderBefore{4, 3};
constexpr Point kBorderAfter{4, 4};

constexpr Color kDarkness{0.36f, 0.34f, 0.52f};
/// Darkness comes and goes in this many seconds.
constexpr float kFadeSeconds = 0.25f;

void Tint(const Node& tile, float brightness) {
  tile.ForEach<MeshRenderer>([&](MeshRenderer& mesh) { mesh.color = Lerp(kDarkness, Color{}, brightness); });
}

}  // namespace

FloorView::FloorView(AssetManager& assets, FloorController& floor, FloorLayout layout, bool last_floor)
    : assets_(assets), floor_(floor), layout_(std::move(layout)), last_floor_(last_floor) {
  // A 10 × 8 floor gets 18 × 15 views.
  const Point size = kBorderBefore + Point{floor.width, floor.height} + kBorderAfter;
  tiles_.resize(static_cast<std::size_t>(size.x) * size.y);
}

void FloorView::LateUpdate() {
  // Taken even on the first call, where every cell becomes due anyway, so that old notes do not
  // come back in the next one.
  const std::vector<int> changed = floor_.TakeRedraws();
  if (!std::exchange(drawn_, true)) {
    for (std::size_t view = 0; view < tiles_.size(); ++view) MarkDue(CellOf(view));
  } else {
    if (floor_.drawn_centre != centre_ || floor_.darkness != darkness_ || floor_.in_route != in_route_) {
      MarkBorderDue();
    }
    for (const int index : changed) MarkSquareDue(floor_.masus[index].pos);
  }
  centre_ = floor_.drawn_centre;
  darkness_ = floor_.darkness;
  in_route_ = floor_.in_route;
  // Emptied here, and Refresh puts a tile back while its fade is unfinished. Otherwise finished
  // tiles would be refreshed in every frame.
  for (const std::size_t view : std::exchange(fading_, {})) MarkDue(CellOf(view));

  for (const std::size_t view : std::exchange(due_, {})) {
    tiles_[view].due = false;
    Refresh(CellOf(view));
  }
}

void FloorView::Refresh(Point cell) {
  // A border block is drawn when its own cell is in the window, and lies as dark as the floor's edge.
  const Masu& masu = *floor_.At({std::clamp(cell.x, 0, floor_.width - 1), std::clamp(cell.y, 0, floor_.height - 1)});
  // Clamping moves border cells alone: (-2, 3) reads the square (0, 3), and the difference in
  // position tells the two cases apart.
  const bool border = masu.pos != cell;
  const bool dark = masu.shadow || (border && floor_.darkness && !floor_.in_route);
  TileView& view = ViewOf(cell);
  if (border ? floor_.InDrawnWindow(cell) : masu.mesh) {
    if (Show(view, cell, border ? MasuStatus::Wall : masu.masu_status, dark ? 0.0f : 1.0f)) {
      fading_.push_back(static_cast<std::size_t>(&view - tiles_.data()));
    }
  } else if (view.node && view.node->active()) {
    view.node->SetActive(false);
  }
}

bool FloorView::Show(TileView& view, Point cell, MasuStatus kind, float brightness) {
  // A changed kind needs another model. With the node gone, the tile is made anew below and takes
  // its brightness at once, without a fade.
  if (view.node && view.kind != kind) std::exchange(view.node, nullptr)->Destroy();
  if (view.node && view.node->active()) {
    if (view.brightness == brightness) return false;
    const float step = engine().time().delta() / kFadeSeconds;
    // The clamp moves by one step at most and lands exactly on the target. In a frame of 0.05 s
    // the step is 0.2, so a tile going from 0 to 1 reaches 0.2. The exact landing lets the
    // comparison below end the fade.
    view.brightness = std::clamp(brightness, view.brightness - step, view.brightness + step);
  } else {
    view = {view.node ? view.node : &MakeTile(cell, kind), kind, brightness};
    view.node->SetActive(true);
  }
  Tint(*view.node, view.brightness);
  return view.brightness != brightness;
}

FloorView::TileView& FloorView::ViewOf(Point cell) {
  const int stride = floor_.width + kBorderBefore.x + kBorderAfter.x;
  return tiles_[static_cast<std::size_t>((cell.y + kBorderBefore.y) * stride + cell.x + kBorderBefore.x)];
}

Point FloorView::CellOf(std::size_t view) const {
  const int stride = floor_.width + kBorderBefore.x + kBorderAfter.x;
  const int index = static_cast<int>(view);
  return Point{index % stride, index / stride} - kBorderBefore;
}

void FloorView::MarkDue(Point cell) {
  TileView& view = ViewOf(cell);
  if (std::exchange(view.due, true)) return;
  due_.push_back(static_cast<std::size_t>(&view - tiles_.data()));
}

// Mirrors the clamp in Refresh, so the border cells that read this square become due with it. The
// corner (0, 0) marks x from -4 to 0 and y from -3 to 0, 20 cells.
void FloorView::MarkSquareDue(Point square) {
  // A square at the edge lends its darkness to the border beyond it.
  const int left = square.x == 0 ? -kBorderBefore.x : square.x;
  const int right = square.x == floor_.width - 1 ? square.x + kBorderAfter.x : square.x;
  const int top = square.y == 0 ? -kBorderBefore.y : square.y;
  const int bottom = square.y == floor_.height - 1 ? square.y + kBorderAfter.y : square.y;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) MarkDue({x, y});
  }
}

void FloorView::MarkBorderDue() {
  for (int y = -kBorderBefore.y; y < floor_.height + kBorderAfter.y; ++y) {
    const bool inside_rows = y >= 0 && y < floor_.height;
    for (int x = -kBorderBefore.x; x < floor_.width + kBorderAfter.x; ++x) {
      // Inside the floor's rows only the two ends are border.
      if (inside_rows && x == 0) x = floor_.width;
      MarkDue({x, y});
    }
  }
}

Node& FloorView::MakeTile(Point cell, MasuStatus kind) {
  const Tile tile =
      FloorTile(kind, last_floor_).value_or(layout_.Contains(cell) ? WallTile(layout_, cell) : Tile::Block);
  ModelPtr& model = models_[std::to_underlying(tile)];
  if (!model) model = assets_.GetPrefabFromBundle(kPrefabBundle, TilePath(tile, floor_.map_type));

  // Without a model an empty node takes its place, so Show still has one to activate and tint.
  Node& made = model ? model->Instantiate(node()) : node().AddChild();
  made.SetLocalPosition(WorldPosition(cell));
  return made;
}

}  // namespace cd::dungeon

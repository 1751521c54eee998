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

FloorView::FloorView(AssetManager& assets, const FloorController& floor, FloorLayout layout, bool last_floor)
    : assets_(assets), floor_(floor), layout_(std::move(layout)), last_floor_(last_floor) {
  const Point size = kBorderBefore + Point{floor.width, floor.height} + kBorderAfter;
  tiles_.resize(static_cast<std::size_t>(size.x) * size.y);
}

void FloorView::LateUpdate() {
  auto view = tiles_.begin();
  for (int y = -kBorderBefore.y; y < floor_.height + kBorderAfter.y; ++y) {
    for (int x = -kBorderBefore.x; x < floor_.width + kBorderAfter.x; ++x, ++view) {
      // A border block is drawn when its own cell is in the window, and lies as dark as the floor's edge.
      const Masu& masu = *floor_.At({std::clamp(x, 0, floor_.width - 1), std::clamp(y, 0, floor_.height - 1)});
      const bool border = masu.pos != Point{x, y};
      const bool dark = masu.shadow || (border && floor_.darkness && !floor_.in_route);
      if (border ? floor_.InDrawnWindow({x, y}) : masu.mesh) {
        Show(*view, {x, y}, border ? MasuStatus::Wall : masu.masu_status, dark ? 0.0f : 1.0f);
      } else if (view->node && view->node->active()) {
        view->node->SetActive(false);
      }
    }
  }
}

void FloorView::Show(TileView& view, Point cell, MasuStatus kind, float brightness) {
  if (view.node && view.kind != kind) std::exchange(view.node, nullptr)->Destroy();
  if (view.node && view.node->active()) {
    if (view.brightness == brightness) return;
    const float step = engine().time().delta() / kFadeSeconds;
    view.brightness = std::clamp(brightness, view.brightness - step, view.brightness + step);
  } else {
    view = {view.node ? view.node : &MakeTile(cell, kind), kind, brightness};
    view.node->SetActive(true);
  }
  Tint(*view.node, view.brightness);
}

Node& FloorView::MakeTile(Point cell, MasuStatus kind) {
  const Tile tile =
      FloorTile(kind, last_floor_).value_or(layout_.Contains(cell) ? WallTile(layout_, cell) : Tile::Block);
  ModelPtr& model = models_[std::to_underlying(tile)];
  if (!model) model = assets_.GetPrefabFromBundle(kPrefabBundle, TilePath(tile, floor_.map_type));

  Node& made = model ? model->Instantiate(node()) : node().AddChild();
  made.SetLocalPosition(WorldPosition(cell));
  return made;
}

}  // namespace cd::dungeon

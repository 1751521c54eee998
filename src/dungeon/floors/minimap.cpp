/*
 * Draws the current floor as a small map and fades it when it would hide an actor. AddMinimap puts
 * MapFade on the panel and a Minimap graphic inside it. Both keep just a reference to the game and
 * read the floor afresh whenever they run, so a change of floor needs no notice, but the game must
 * outlive them. Without a current floor nothing is drawn and the panel heads for full opacity.
 */
#include "dungeon/floors/minimap.h"

#include <optional>

#include "dungeon/actors/actor.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/see_through.h"
#include "engine/render/camera.h"
#include "engine/ui/painter.h"
#include "ui/theme.h"

namespace cd::dungeon {
namespace {

constexpr float kLargestSquare = 10.0f;
constexpr float kSmallestMark = 5.0f;
/// How much of the map still shows over an actor.
constexpr float kSeeThrough = 0.25f;

Color GroundColor(const Masu& masu) {
  switch (masu.masu_status) {
    case MasuStatus::PoisonSwamp: return Color::Hex(0x9a58c8);
    case MasuStatus::LavaFloor: return Color::Hex(0xc8703c);
    case MasuStatus::IceFloor: return Color::Hex(0x8fc4e0);
    default: return masu.corridor() ? Color::Hex(0x8d89ad) : Color::Hex(0x5561b8);
  }
}

/// Traps, mines and seal marks have none.
std::optional<Color> MarkColor(const SpecialObject& object) {
  using enum SpecialObjectType;
  switch (object.type) {
    case Item: return theme::kGoodText;
    case Chest: return theme::kAmber;
    case Ally:
    case Decoy: return theme::kBlue;
    case EnemyPresage:
    case Flame: return theme::kViolet;
    case Block:
    case SealGate:
    case ClearGate: return theme::kIndigo;
    default: return std::nullopt;
  }
}

class Minimap : public Graphic {
 public:
  explicit Minimap(const GameController& game) : game_(game) {}

  void Draw(Painter& painter, const Bounds& bounds) override {
    if (!game_.current_floor) return;
    const FloorController& floor = game_.floor();
    // The longer side of the floor is fitted to the width of the bounds, up to the cap. In a width
    // of 138, a floor 30 squares long gets squares of 4.6, while one of 12 would get 11.5 and is
    // held at 10. The height is not consulted, which suits a square panel.
    const float square =
        std::min(kLargestSquare, bounds.size().x / static_cast<float>(std::max(floor.width, floor.height)));
    // The centre of cell (0, 0), at the upper left. For a 3 by 3 floor with squares of 10 it lies
    // 10 left of and 10 above the middle, so cell (1, 1) falls exactly on the middle. Rows run
    // downward, hence the negated y in the lambda below.
    const Vec2 first = bounds.center() + Vec2(1 - floor.width, floor.height - 1) * square / 2.0f;
    const auto draw = [&](Vec2 cell, float size, const BoxStyle& style) {
      const Vec2 centre = first + Vec2(cell.x, -cell.y) * square;
      painter.DrawBox({centre - size / 2, centre + size / 2}, style, Color{});
    };
    // Marks do not shrink below 5 plus their extra, so on a large floor they spill over their
    // square: with squares of 4.6 a boss is still 10 wide.
    const auto mark = [&](Vec2 cell, Color fill, float extra, float radius) {
      draw(cell, std::max(square, kSmallestMark) + extra,
           {.top = fill, .radius = radius, .border = 1, .border_top = theme::kNight});
    };
    const auto at = [](Point cell) { return Vec2(cell.x, cell.y); };

    for (const Masu& masu : floor.masus) {
      // The overlap hides the soft edges between squares.
      if (masu.map) draw(at(masu.pos), square + 1, {.top = GroundColor(masu)});
    }
    // A pass of its own, after all the ground: the squares overlap by one unit, and a neighbour
    // drawn later would cut into the mark. The passes that follow go from objects to enemies to
    // the player, so the player's mark lies on top.
    for (const Masu& masu : floor.masus) {
      if (masu.map && masu.masu_status == MasuStatus::Stairs) mark(at(masu.pos), theme::kCyan, 4, 1);
    }
    for (const SpecialObject* object : floor.sp_objs) {
      if (const auto fill = MarkColor(*object); fill && object->map) mark(at(object->pos()), *fill, 2, 2);
    }
    for (const Enemy* enemy : floor.enemies) {
      if (enemy->map && !enemy->dead) mark(at(enemy->pos()), theme::kRed, enemy->Boss() ? 5 : 2, kLargestSquare);
    }
    if (!floor.key) return;
    // Taken from the world position, not from a square, so the mark can stand between two cells.
    // The map's y grows as the world's z falls: a z of -3 squares is row 3.
    const Vec3 player = floor.key->position() / kSquareSize;
    mark({player.x, -player.z}, theme::kPaleGold, 4, kLargestSquare);
  }

 private:
  const GameController& game_;
};

/// Fades the map while an actor or its HP bar lies beneath it, so that it never hides a monster.
class MapFade : public Component {
 public:
  explicit MapFade(const GameController& game) : game_(game) {}

  void LateUpdate() override {
    Widget& panel = *node().Get<Widget>();
    // The floor is tested first because Covers calls floor() without a check. The unscaled time
    // keeps the fade running at its own pace when game time is slowed or halted.
    const float target = game_.current_floor && Covers(panel.ScreenBounds()) ? kSeeThrough : 1.0f;
    panel.alpha = FadeToward(panel.alpha, target, engine().time().unscaled_delta());
  }

 private:
  bool Covers(const Bounds& map) const {
    const auto meets = [&map](const Bounds& other) { return !map.Intersection(other).empty(); };
    const FloorController& floor = game_.floor();
    const ScreenProjector project(*game_.scene.main_camera);
    // An actor counts when either its active HP bar or its body meets the map. One without an
    // image can count through its bar alone, and one that is dead or not visible does not count at
    // all, so it cannot keep the map faded.
    const auto shown = [&](const Actor& actor) {
      if (actor.dead || !actor.visible || !actor.exists()) return false;
      if (actor.hps && actor.hps->node().active() && meets(BarBounds(actor.hps->node()))) return true;
      return actor.pi && meets(actor.pi->BodyBounds(project));
    };
    return std::ranges::any_of(floor.enemies, [&](const Enemy* enemy) { return shown(*enemy); }) ||
           std::ranges::any_of(floor.sp_objs, [&](const SpecialObject* object) { return shown(*object); }) ||
           (floor.pi && meets(floor.pi->BodyBounds(project)));
  }

  /// The bar with its level and whatever else it carries.
  static Bounds BarBounds(const Node& bar) {
    Bounds bounds = bar.Get<Widget>()->ScreenBounds();
    // Grows the box around the bar's direct children. Inactive parts are left out, since they
    // would fade the map for something that is not on the screen.
    for (const Node& part : bar.children()) {
      const Widget* widget = part.Get<Widget>();
      if (!widget || !part.active()) continue;
      const Bounds more = widget->ScreenBounds();
      bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
    }
    return bounds;
  }

  const GameController& game_;
};

}  // namespace

Node& AddMinimap(Node& parent, const GameController& game) {
  Node& canvas = AddCanvas(parent, "Minimap", theme::kScreenDepth - 1);
  Node& panel = AddPanel(canvas, kMapPlace, PanelStyle::Glass, "MapPanel");
  // The squares behind it can still be tapped.
  WidgetOf(panel).blocks = false;
  // MapFade belongs on the panel itself: it takes the widget of its own node without a null check,
  // and it is that widget's alpha that it changes.
  panel.Add<MapFade>(game);
  AddGroup(panel, "Map", {6, 6, -6, -6}).Add<Minimap>(game);
  return canvas;
}

}  // namespace cd::dungeon

/*
 * Turns the frame's single touch into turning, walking or attacking. TakeTouches finds the square
 * under the finger, keeps it in `touch.tap_masu` on the press and compares it on the release; a
 * match goes to TapMove, which switches turn mode, turns the player or calls SearchMoveMasu. A
 * press on the player's own square sets `direction_change_swipe`, and dragging then turns the
 * player until EndPress. Starting an attack clears `turn.input_ok`, which makes TakeTouches drop
 * presses until it is set again.
 */
#include "dungeon/play/tap_input.h"

#include <optional>

#include "data/data.h"
#include "dungeon/combat/normal_attack.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_step.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"

namespace cd::dungeon {
namespace {

/// How far along the ray it meets the monster's body: what is drawn of its model, or else an upright box as tall as
/// the model over seven tenths of its square, so that a small one is not hard to touch.
std::optional<float> HitBody(const Ray& ray, const Enemy& enemy) {
  constexpr float kHalfWidth = kSquareSize * 0.35f;
  const float height = enemy.pi ? enemy.pi->top().y : 0.0f;
  // No model, or one without height, cannot be hit; this also keeps the lines below from using a
  // null `pi`.
  if (height <= 0.0f) return std::nullopt;
  const Vec3 feet = enemy.pi->direct().position();
  const std::optional<float> column =
      IntersectBox(ray.origin, ray.direction, {feet.x - kHalfWidth, kGroundHeight, feet.z - kHalfWidth},
                   {feet.x + kHalfWidth, feet.y + height, feet.z + kHalfWidth});
  const std::optional<float> drawn = enemy.pi->Hit(ray);
  if (column && drawn) return std::min(*column, *drawn);
  return column ? column : drawn;
}

/// The square under a screen point, or null. A finger on a monster means the square that it stands on, not the ground
/// that its body hides: a tall one's head lies over the square behind it.
Masu* GetTapObj(const GameController& game, Vec2 point) {
  const Ray ray = game.scene.main_camera->ScreenPointToRay(point);
  // A level or rising ray never comes down to the ground, and a zero here would be divided by
  // below.
  if (ray.direction.y >= 0.0f) return nullptr;
  FloorController& floor = game.floor();
  float nearest = (kGroundHeight - ray.origin.y) / ray.direction.y;
  Masu* masu = floor.At(CellAt(ray.origin + ray.direction * nearest));
  for (const Enemy* enemy : floor.enemies) {
    if (enemy->dead || !enemy->visible) continue;
    const std::optional<float> distance = HitBody(ray, *enemy);
    // `nearest` starts as the distance to the ground, so a monster wins just when the ray meets it
    // first: with the ground at 20 and bodies at 12 and 9, the one at 9 gives the square.
    if (distance && *distance < nearest) std::tie(nearest, masu) = std::pair(*distance, enemy->now_masu);
  }
  return masu;
}

void TapMasuEffect(GameController& game, const Masu& masu) {
  PlacePrefab(game, Prefab::TapMarker, masu.position(kMarkerHeight), *game.scene.previews);
  if (!game.floor().ExistPlayer(masu)) return;
  game.touch.direction_change_swipe = true;
  game.display->ShowRing(true, /*attack_button=*/false);
}

void TurnTowards(GameController& game, const Masu& masu) {
  const Point from = game.floor().pos();
  FacePlayer(game, Distance(from, masu.pos) == 1 ? DirectionOf(masu.pos - from) : DirectionCode::None);
}

void EndPress(GameController& game) {
  game.touch.tap_masu = nullptr;
  // The exchange restores the ring once, to what turn mode calls for; later frames without a press
  // leave it alone.
  if (std::exchange(game.touch.direction_change_swipe, false)) game.display->ShowRing(game.touch.direction_changing);
}

void TapMove(GameController& game, Masu& masu) {
  TouchState& touch = game.touch;
  if (touch.locked() && masu.pos != touch.tutorial_next) return;
  if (game.floor().ExistPlayer(masu)) {
    touch.direction_changing = !touch.direction_changing;
    game.display->ShowRing(touch.direction_changing);
  } else if (touch.direction_changing) {
    // Turn mode ends with one tap on another square, even one too far off to give a direction.
    TurnTowards(game, masu);
    ResetDirectionMode(game);
  } else if (!masu.solid()) {
    SearchMoveMasu(game, masu);
  }
}

void Attack(GameController& game, bool atk_btn) {
  ResetDirectionMode(game);
  game.turn.input_ok = false;
  game.Start(AttackAnim(game, atk_btn));
}

}  // namespace

void TakeTouches(GameController& game) {
  const Input& input = game.engine().input();
  // A second finger also lands here and drops the remembered square, so lifting it later does not
  // count as a tap.
  if (game.data.wait > 0 || !game.turn.input_ok || input.touches().size() != 1) return EndPress(game);

  const Vec2 point = input.pointer_position();
  Masu* masu = GetTapObj(game, point);
  if (input.pointer_pressed()) {
    game.touch.tap_masu = RaycastUi(game.engine(), point) ? nullptr : masu;
    if (game.touch.tap_masu) TapMasuEffect(game, *masu);
  } else if (input.pointer_held()) {
    if (game.touch.direction_change_swipe && masu) TurnTowards(game, *masu);
  } else {
    // Worked out before EndPress, which clears the remembered square.
    const bool tapped = masu && masu == game.touch.tap_masu && !RaycastUi(game.engine(), point);
    EndPress(game);
    // A touch that ended in another way, such as one cancelled by the system, moves nobody.
    if (tapped && input.touches().front().phase == TouchPhase::Ended) TapMove(game, *masu);
  }
}

bool SearchMoveMasu(GameController& game, const Masu& masu) {
  const FloorController& floor = game.floor();
  const bool breakable = masu.obj_contain_type(SpecialObjectType::Chest) || masu.obj_contain_hp();
  const bool target = masu.enemy || (breakable && !masu.obj_contain_type(SpecialObjectType::Ally));
  const DirectionCode direction = DirectionOf(masu.pos - floor.pos());
  // A chest 1 square off is turned to and attacked; at 3 squares, or when RouteCheck returns true,
  // WalkTo decides the result.
  if (!target || Distance(floor.pos(), masu.pos) != 1 || RouteCheck(floor, masu, direction))
    return WalkTo(game, masu.pos);
  // Facing comes first, since the attack goes to the square in front.
  FacePlayer(game, direction);
  Attack(game, /*atk_btn=*/false);
  return true;
}

void SwingInPlace(GameController& game) { Attack(game, /*atk_btn=*/true); }

void AutoModeCancel(GameController& game) {
  game.autoplay.automode = false;
  game.move.direction_order.clear();
  game.display->ShowAutoMode(false);
}

void ResetDirectionMode(GameController& game) {
  game.touch.direction_changing = false;
  game.display->ShowRing(false);
}

}  // namespace cd::dungeon

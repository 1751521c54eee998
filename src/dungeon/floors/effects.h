// Effects and the flat markers on squares.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "dungeon/game_controller.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

/// Shows an effect at a world position. With a `parent` it follows that node; `euler` turns it in the world.
/// `Effect::None` and a missing asset show nothing.
Handle<Node> EffectOn(GameController& game, Effect effect, Vec3 position, Node* parent = nullptr, Vec3 euler = {});

/// Its model in the bundle "prefabs".
std::string AssetName(Prefab prefab);

/// The small explosion of a trap or a panel.
void HalfExplosionOn(GameController& game, const Masu& masu);

/// A copy of a template that is no special object (a marker, the footprint) at a world position.
Node& PlacePrefab(GameController& game, Prefab prefab, Vec3 position, Node& holder);

/// Puts a marker on each square, under `game.scene.previews`.
void PreviewArea(GameController& game, std::span<Masu* const> squares, Prefab marker);

/// Puts a warning on each square. They are parked with the floor; the caller destroys them.
std::vector<Handle<Node>> DamageOmenArea(GameController& game, std::span<Masu* const> squares, Prefab marker);

}  // namespace cd::dungeon

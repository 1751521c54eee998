/*
 * Puts copies of the bundle's templates into the scene: effects under `scene.effects`, markers
 * under the previews or the floor's omens. Where an asset is missing an empty node takes its
 * place, so callers can move or destroy the result just the same.
 */
#include "dungeon/floors/effects.h"

#include <utility>

#include "dungeon/floors/effect_sounds.h"
#include "shell/services.h"

namespace cd::dungeon {

Handle<Node> EffectOn(GameController& game, Effect effect, Vec3 position, Node* parent, Vec3 euler) {
  if (effect == Effect::None) return nullptr;
  // The enum's number is the asset's name, so a value of 7 loads "Effect/7"; renumbering the enum
  // would load other models.
  const std::string asset = fmt::format("Effect/{}", std::to_underlying(effect));
  Node* shown = game.services.assets.Instantiate(kPrefabBundle, asset, *game.scene.effects);
  // Callers move and destroy what they get, so a missing asset still gives a node.
  if (!shown) shown = &game.scene.effects->AddChild(asset);
  if (const std::optional<ActiveSe::Cue> cue = EffectSound(effect)) AddSound(*shown, game.services.sound, *cue);

  shown->SetLocalPosition(position);
  shown->SetLocalEuler(euler);
  // Comes last: the position is set under the effects node and `Keep::World` preserves it. Set
  // after the move, it would count from the parent.
  if (parent) shown->SetParent(*parent, Keep::World);
  return shown;
}

std::string AssetName(Prefab prefab) { return fmt::format("Object/{}", std::to_underlying(prefab)); }

Node& PlacePrefab(GameController& game, Prefab prefab, Vec3 position, Node& holder) {
  Node* copy = game.services.assets.Instantiate(kPrefabBundle, AssetName(prefab), holder);
  if (!copy) copy = &holder.AddChild();
  copy->SetPosition(position);
  return *copy;
}

void PreviewArea(GameController& game, std::span<Masu* const> squares, Prefab marker) {
  for (const Masu* masu : squares) PlacePrefab(game, marker, masu->position(kMarkerHeight), *game.scene.previews);
}

// Returns one handle for each square, in the order of `squares`.
std::vector<Handle<Node>> DamageOmenArea(GameController& game, std::span<Masu* const> squares, Prefab marker) {
  std::vector<Handle<Node>> markers;
  for (const Masu* masu : squares) {
    markers.emplace_back(PlacePrefab(game, marker, masu->position(kMarkerHeight), *game.floor().omens));
  }
  return markers;
}

void HalfExplosionOn(GameController& game, const Masu& masu) {
  if (const Handle<Node> blast = EffectOn(game, Effect::Explosion, masu.position(kBlastHeight)))
    blast->SetLocalScale(0.5f);
}

}  // namespace cd::dungeon

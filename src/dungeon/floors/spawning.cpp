/*
 * Puts the player's body, monsters and special objects on the current floor. New and restored
 * actors take the same path: they are added to the floor on a square, given a body there, and then
 * set up by FirstSet from a spawn order, a template or a saved record. The random pops pick a
 * square first and then join that path. What cannot be placed is mostly skipped quietly, but a
 * prefab without a template throws.
 */
#include "dungeon/floors/spawning.h"

#include "dungeon/actors/enemy_setup.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/object_templates.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/small_components.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr float kAppearHeight = 5.0f;

PlayerImage& CreateBody(GameController& game, const char* name, const Masu& masu) {
  Node& body = game.floor().Character->AddChild(name);
  body.SetLocalPosition(masu.position(kActorHeight));
  return body.Add<PlayerImage>(game.services);
}

// Reads `now_masu`, so the actor must already have its square. `body` is the node that carries
// `pi`.
void GiveBody(GameController& game, const char* name, Actor& actor) {
  actor.pi = CreateBody(game, name, *actor.now_masu);
  actor.body = actor.pi->node();
}

// `record` is null for a new object and holds the saved state for a restored one. The template's
// values are copied in either case, before FirstSet runs.
SpecialObject& CreateObject(GameController& game, const ObjectTemplate& from, Masu& masu, const SpecialField* record) {
  SpecialObject& object = game.floor().AddObject(masu);
  object.type = from.type;
  object.sp_id = from.sp_id;
  object.item_class = from.item_class;
  object.max_hp = from.max_hp;
  object.growth_rate_hp = from.growth_rate_hp;
  object.attack = from.attack;
  object.growth_rate_attack = from.growth_rate_attack;
  object.attack_range = from.attack_range;
  if (from.special != EnemySpecial::None) object.special = {from.special};

  GiveBody(game, "Object", object);
  // Without a bundle of its own the model comes from the shared prefab bundle. A bundle named "x"
  // supplies the asset "xPop".
  if (from.drop_bundle.empty()) {
    object.pi->SetModelObject(kPrefabBundle, AssetName(from.prefab));
  } else {
    object.pi->SetModelObject(std::string(from.drop_bundle), fmt::format("{}Pop", from.drop_bundle));
  }
  FirstSet(game, object, record);
  return object;
}

Enemy& AddEnemy(GameController& game, Masu& masu) {
  Enemy& enemy = game.floor().AddEnemy(masu);
  GiveBody(game, "Enemy", enemy);
  return enemy;
}

void PopInRoom(GameController& game, Prefab prefab, const auto& refused) {
  FloorController& floor = game.floor();
  std::vector<Masu*> squares;
  for (Masu& masu : floor.masus) {
    // A value of 1 or more in `maparr` marks a room cell, which keeps pops out of corridors and
    // walls.
    if (floor.maparr[masu.index] >= 1 && !masu.noentry() && !refused(masu)) squares.push_back(&masu);
  }
  if (!squares.empty()) CreateSpObj(game, prefab, *Pick(game.random(), squares));
}

}  // namespace

Routine CreateAvatar(GameController& game) {
  FloorController& floor = game.floor();
  floor.pi = CreateBody(game, "Player", *floor.now_masu);
  floor.key = floor.pi->node();
  // The node and its tag are set before the wait, so the player can be found while the model still
  // loads.
  floor.key->tag = kPlayerTag;
  co_await floor.pi->SetModelLoad(game.player.party_chara);
}

SpecialObject& CreateSpObj(GameController& game, Prefab prefab, Masu& masu) {
  // Settled before the lookup, so the template is that of the concrete item.
  if (prefab == Prefab::RandomItem) prefab = OneIn(game.random(), 2) ? Prefab::HealItem : Prefab::AttackItem;
  const ObjectTemplate* from = TemplateOf(prefab);
  if (!from) throw std::logic_error(AssetName(prefab) + " is no special object");
  return CreateObject(game, *from, masu, nullptr);
}

SpecialObject* CreateSpObj(GameController& game, const SpecialField& record) {
  const SpecialObjectType type{record.type};
  // An item saved with variant 0 has no fixed variant, so one is drawn here. Other types use their
  // `sp_id` as it stands.
  const bool any_item = type == SpecialObjectType::Item && record.sp_id == 0;
  const ObjectTemplate* from = SavedTemplate(type, any_item ? game.random().Int(1, 3) : record.sp_id);
  return from ? &CreateObject(game, *from, *game.floor().At({record.now_x, record.now_y}), &record) : nullptr;
}

void CreateSpObjName(GameController& game, std::string_view bundle_name, std::string_view asset_name, Masu& masu) {
  const ObjectTemplate* from = DropTemplate(bundle_name);
  // The two names must agree as well: bundle "x" counts with asset "xPop" and with no other.
  if (from && asset_name == fmt::format("{}Pop", bundle_name)) CreateObject(game, *from, masu, nullptr);
}

void SpRandomPop(GameController& game, Prefab prefab) {
  PopInRoom(game, prefab, [](const Masu&) { return false; });
}

void EnemyPresage(GameController& game) {
  if (game.rules.enemyarr.empty()) return;
  // A square that already has a presage is refused, so they do not pile up.
  PopInRoom(game, Prefab::Presage,
            [](const Masu& masu) { return masu.obj_contain_type(SpecialObjectType::EnemyPresage) != nullptr; });
}

Enemy& EnemyCreate(GameController& game, Masu& masu, EnemySpawn spawn, bool effect) {
  // Kind 0 asks for a random one from `enemyarr`, which must not be empty then; EnemyPop checks
  // this before it calls. `spawn` is a copy, so the caller's order keeps its 0.
  if (spawn.enemy_id == 0) spawn.enemy_id = Pick(game.random(), game.rules.enemyarr);
  if (effect) EffectOn(game, Effect::Appear, masu.position(kAppearHeight));
  Enemy& enemy = AddEnemy(game, masu);
  FirstSet(game, enemy, spawn);
  return enemy;
}

void EnemyCreate(GameController& game, const EnemyField& record) {
  // Kinds count from 1, so a table of 40 accepts 1 to 40. The check precedes AddEnemy, so a
  // refused record leaves no half-made monster.
  if (record.enemy_id < 1 || record.enemy_id > std::ssize(game.data.enemy_data)) return;
  FirstSet(game, AddEnemy(game, *game.floor().At({record.now_x, record.now_y})), record);
}

bool EnemyPop(GameController& game, Masu& masu, const EnemySpawn& spawn) {
  if (game.progress.victory_boss || masu.enemy || game.floor().ExistPlayer(masu) || masu.noentry()) return false;
  if (spawn.enemy_id == 0 && game.rules.enemyarr.empty()) return false;
  EnemyCreate(game, masu, spawn, true);
  return true;
}

void ChangeMasu(GameController& game, Masu& masu, MasuStatus kind) {
  masu.SetKind(kind);
  // A square changed twice is listed twice.
  game.turn.changed_masu_num.push_back(masu.index);
}

}  // namespace cd::dungeon

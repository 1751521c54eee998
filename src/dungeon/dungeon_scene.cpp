/*
 * Builds the quest scene's node tree and stores its parts in `game.scene`, through which other
 * code finds them. The play branch "Dangeon" starts inactive, while "Boot" beside it carries the
 * editor controller that later switches it on.
 */
#include "dungeon/dungeon_scene.h"

#include "dungeon/floors/dangeon_editor_controller.h"
#include "dungeon/floors/torch.h"
#include "dungeon/play/battle_display.h"
#include "dungeon/play/see_through.h"
#include "ui/palette.h"

namespace cd::dungeon {
namespace {

// The floor melts into the night just before the last squares that are drawn.
constexpr Fog kNightFog{theme::kNight, 55.0f, 72.0f};

// The camera is a child of the rig, so it moves along with the player's box.
Camera& AddCamera(Node& rig) {
  Node& mount = rig.AddChild("Camera");
  mount.SetLocalPosition(camera_first_pos);
  // Needs the position set above, as the direction is taken from there.
  mount.LookAt(rig.position());

  auto& camera = mount.Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.near_clip = 5.0f;
  camera.far_clip = 120.0f;
  // The same colour as the fog, so faded floor and empty background match.
  camera.clear_color = theme::kNight;
  camera.fog = kNightFog;
  return camera;
}

}  // namespace

void BuildDungeonScene(Services& services, Node& root) {
  Node& dangeon = root.AddChild("Dangeon");
  dangeon.SetActive(false);
  auto& game = dangeon.Add<GameController>(services);
  dangeon.Add<SeeThrough>(game);

  DungeonScene& scene = game.scene;
  scene.floors = dangeon.AddChild("Floors");
  scene.effects = dangeon.AddChild("Effects");
  scene.previews = dangeon.AddChild("Previews");
  scene.player_box = dangeon.AddChild("PlayerBox");
  scene.main_camera = AddCamera(*scene.player_box);
  scene.camera = scene.main_camera->node();
  scene.lights = scene.player_box->Add<Torch>(*scene.main_camera);
  // Sits under `root`, not under the inactive "Dangeon", so that it can run while play is still
  // hidden.
  scene.editor = root.AddChild("Boot").Add<DangeonEditorController>(game);
  BuildBattleDisplay(game);
}

}  // namespace cd::dungeon

/*
 * Gives the engine a builder for each scene under its name, so that scenes can be loaded by name
 * alone; the app does this before it loads the start scene.
 */
#include "app/scenes.h"

#include "collection/gacha/result_scenes.h"
#include "collection/tabs.h"
#include "dungeon/dungeon_scene.h"
#include "home/home_scene.h"
#include "shell/scenes.h"

namespace cd {

void RegisterScenes(Services& services) {
  const auto add = [&services](const char* name, auto build) {
    // Keeps a reference to the services, which must therefore outlive every later load of a scene.
    services.engine.RegisterScene(name, [&services, build](Node& root) { build(services, root); });
  };
  add(kStartScene, BuildStartScene);
  add(kTitleScene, BuildTitleScene);
  add(kMainScene, [](Services& game, Node& root) { home::BuildHomeScene(game, root, collection::AddCollectionTabs); });
  add(kStoryScene, BuildStoryScene);
  add(kDangeonScene, dungeon::BuildDungeonScene);
  add(kGachaScene, collection::BuildGachaScene);
  add(kTradeScene, collection::BuildTradeScene);
}

}  // namespace cd

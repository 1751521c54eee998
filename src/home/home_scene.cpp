/*
 * Hangs a tagged controller node under the root, then hands that controller to the optional tab
 * factory.
 */
#include "home/home_scene.h"

#include "home/home_controller.h"

namespace cd::home {

void BuildHomeScene(Services& services, Node& root, const TabFactory& add_tabs) {
  Node& node = root.AddChild("HomeController");
  node.tag = "GameController";
  auto& home = node.Add<HomeController>(services);
  if (add_tabs) add_tabs(home);
}

}  // namespace cd::home

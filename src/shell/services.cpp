/*
 * Creates the long-lived services as components on children of the persistent root and returns
 * references to them for the scenes, leaving out the save watch and the social login.
 */
#include "shell/services.h"

#include "shell/dialog/save_watch.h"
#include "shell/login/social_login.h"

namespace cd {

Services CreateServices(Engine& engine, Platform& platform, Data& data) {
  // Asked for now, so that a missing font is reported before anything is shown.
  engine.Get<Fonts>();
  Node& root = engine.persistent();
  // The order follows the dependencies: the sound service needs the assets, and the dialogs need
  // both.
  auto& assets = root.AddChild("AssetManager").Add<AssetManager>(platform);
  auto& sound = root.AddChild("SoundManager").Add<SoundManager>(platform.save, assets);
  auto& dialogs = root.AddChild("DialogController").Add<DialogController>(data, platform, assets, sound);
  root.AddChild("SaveWatch").Add<SaveWatch>(platform.save, platform.preferences, dialogs);
  auto& login = root.AddChild("SocialLogin").Add<SocialLogin>(platform.device);
  auto& facebook = root.AddChild("FacebookComponent").Add<FacebookComponent>(login, dialogs);
  return {engine, platform, data, dialogs, assets, sound, facebook};
}

}  // namespace cd

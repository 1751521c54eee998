// What every scene is handed: the engine, the platform, the game model and the services that outlive scenes.
#pragma once

#include "data/data.h"
#include "engine/core/engine.h"
#include "platform/platform.h"
#include "shell/assets/asset_manager.h"
#include "shell/dialog/dialog_controller.h"
#include "shell/login/facebook_component.h"
#include "shell/scene_names.h"
#include "shell/sound/sound_manager.h"

namespace cd {

struct Services {
  Engine& engine;
  Platform& platform;
  Data& data;
  DialogController& dialogs;
  AssetManager& assets;
  SoundManager& sound;
  FacebookComponent& facebook;
};

/// Creates the services under the engine's persistent root. `platform` and `data` must outlive the engine's nodes.
Services CreateServices(Engine& engine, Platform& platform, Data& data);

}  // namespace cd

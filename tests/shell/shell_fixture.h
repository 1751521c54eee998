// The running app at its title, with a manifest in hand and bare scenes in place of those beyond the shell.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/content_host.h"
#include "tests/support/driver.h"

namespace cd::test {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    game.settings.content_root = host.root();
    game.CreatePlayer();
    game.Launch();
    for (const char* name : {kMainScene, kDangeonScene, kGachaScene}) {
      game.engine().RegisterScene(name, [this](Node&) { dialogs().NowLoading(false); });
    }
    FetchManifest();
  }

  void FetchManifest() {
    assets().Init();
    game.WaitUntil([this] { return assets().isReady(); }, "the manifest");
    host.TakeRequests();
  }

  void Load(const std::string& bundle) {
    assets().LoadBundle(bundle);
    game.WaitUntil([&] { return assets().IsBundleLoaded(bundle); }, bundle);
  }

  /// Goes through the whole boot, into the bare home scene.
  void Boot() {
    game.Tap("TapStart");
    game.WaitForScene(kMainScene);
  }

  AssetManager& assets() const { return game.services().assets; }
  DialogController& dialogs() const { return game.services().dialogs; }
  SoundManager& sound() const { return game.services().sound; }
  SaveStore& save() const { return game.services().platform.save; }
  Node& scene() const { return game.engine().scene(); }

  ContentHost host;
  Driver game;
};

}  // namespace cd::test

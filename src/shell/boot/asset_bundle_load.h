// The title's boot loader: downloads the bundles that the game cannot start without, and reads the master tables.
#pragma once

#include <array>

#include "shell/services.h"

namespace cd {

struct BootProgressView {
  Node& panel;
  Text& count;
  Text& load_text;
  Gauge& gage;
};

class AssetBundleLoad : public Component {
 public:
  /// The boot list.
  static constexpr std::array bundleName = {"csv", "ui",     "charaicon", "battleui", "prefabs",
                                            "se",  "effect", "voice",     "bgm"};

  AssetBundleLoad(Services& services, const BootProgressView& view) : services_(services), view_(view) {}

  /// Ends in `on_loaded` or in `on_error`.
  void LoadStart(Action on_loaded, Action on_error);
  /// Whether a bundle of the boot list is not loaded.
  bool CheckDownload() const;
  void OnDestroyed() override { services_.assets.on_boot_error = nullptr; }

 private:
  Routine StartLoad();
  Routine LoadRemembered();
  Routine LoadCoroutine();
  bool FirstSetting();
  void LoadError();

  Services& services_;
  BootProgressView view_;
  Action on_loaded_;
  Action on_error_;
};

}  // namespace cd

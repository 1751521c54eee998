// Everything outside the process that the game touches, for one installation.
#pragma once

#include "platform/bundle_cache.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/save_store.h"
#include "platform/settings.h"
#include "system/file_lock.h"

namespace cd {

struct Platform {
  /// A data folder that cannot be written leaves `save` closed, for the title to report.
  Platform(Settings chosen, Device& host_device) : settings(std::move(chosen)), device(host_device) {}

  static constexpr char kSaveFile[] = "save.db";
  static constexpr char kLockFile[] = "game.lock";

  const Settings settings;
  Device& device;
  /// Held for as long as the game runs, so that a second copy on the same folder, which would keep an account of its
  /// own and overwrite this one's save, learns that the game already runs there.
  FileLock folder_lock{LockIn(settings.data_dir)};
  // Left closed, with no file, when another copy of the game holds the folder, so that this one changes nothing there.
  SaveStore save{InFolder(kSaveFile)};
  SaveStore preferences{InFolder("preferences.db")};
  HttpClient http{settings.trusted_certificates};  ///< Its owner polls it before each frame.
  /// The few threads that decode pictures and check downloaded bundles away from the frames.
  Workers workers;
  BundleCache bundles{http, settings.data_dir / "cache", workers};

 private:
  /// Makes the folder first if need be. One that cannot be made is left for the save to report.
  static std::filesystem::path LockIn(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / kLockFile;
  }
  std::filesystem::path InFolder(const char* file) const {
    return folder_lock.taken_elsewhere() ? std::filesystem::path() : settings.data_dir / file;
  }
};

}  // namespace cd

// Everything outside the process that the game touches, for one installation.
#pragma once

#include "platform/bundle_cache.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/save_store.h"
#include "platform/settings.h"

namespace cd {

struct Platform {
  /// A data folder that cannot be written leaves `save` closed, for the title to report.
  Platform(Settings chosen, Device& host_device) : settings(std::move(chosen)), device(host_device) {}

  static constexpr char kSaveFile[] = "save.db";

  const Settings settings;
  Device& device;
  SaveStore save{settings.data_dir / kSaveFile};
  SaveStore preferences{settings.data_dir / "preferences.db"};
  HttpClient http{settings.trusted_certificates};  ///< Its owner polls it before each frame.
  BundleCache bundles{http, settings.data_dir / "cache"};
};

}  // namespace cd

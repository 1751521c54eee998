// What the gate needs to know about the device.
#pragma once

#include <string>

#include "platform/device.h"

namespace cd {

class VersionCheck {
 public:
  explicit VersionCheck(const Device& device) : device_(device) {}

  std::string GetAppVersion() const { return device_.AppVersion(); }
  /// False only when there is no network at all on which `url` could be reached.
  bool Reachability(const std::string& url) const { return device_.CanReach(url); }

 private:
  const Device& device_;
};

}  // namespace cd

// A device whose every answer a test can set.
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace cd::test {

// Answers the game's questions about its device from public fields that are read at each call, so
// a value that a test changes shows from the next call on. The system description and the model
// are fixed.
struct FakeDevice final : Device {
  std::string AppVersion() const override { return version; }
  std::int64_t FreeMegabytes() const override { return free_megabytes; }
  int OsLevel() const override { return os_level; }
  std::string OsDescription() const override { return "Test OS"; }
  std::string Model() const override { return "Test phone"; }
  std::string UniqueId() const override { return unique_id; }
  bool SpeaksJapanese() const override { return japanese; }
  bool CanReach(const std::string& /*url*/) const override { return online; }
  bool ShowingSplash() const override { return splash; }
  void KeepScreenAwake() override {}
  // The future is ready before it is returned, so waiting on it never blocks. The address is
  // recorded even when `opens` is false.
  std::future<bool> OpenAddress(const std::string& address) override {
    opened.push_back(address);
    std::promise<bool> answer;
    answer.set_value(opens);
    return answer.get_future();
  }
  std::string SocialUserId() const override { return social_user_id; }

  std::string version = "1.0.0";
  std::int64_t free_megabytes = 4096;
  int os_level = 34;
  std::string unique_id = "test-device";
  std::string social_user_id = "1234567890";
  bool japanese = true;
  bool online = true;
  bool splash = false;
  /// Whether the system has a program that takes the addresses.
  bool opens = true;
  // In the order of the calls, repeats included.
  std::vector<std::string> opened;
};

}  // namespace cd::test

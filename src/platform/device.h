// What the game asks of the machine that it runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

namespace cd {

/// `bytes` from the system's secure source of random numbers, in lowercase hexadecimal. Throws when it fails.
std::string SecureHex(std::size_t bytes);

class Device {
 public:
  virtual ~Device() = default;

  /// Three numbers, as in "1.0.0".
  virtual std::string AppVersion() const = 0;
  /// Whole megabytes free where the bundles are cached.
  virtual std::int64_t FreeMegabytes() const = 0;
  /// On the scale of Android's API levels.
  virtual int OsLevel() const = 0;
  virtual std::string OsDescription() const = 0;
  virtual std::string Model() const = 0;
  /// Random, and the same for as long as the installation lasts.
  virtual std::string UniqueId() const = 0;
  virtual bool SpeaksJapanese() const = 0;
  /// Whether there is a network on which `url` could be reached. This machine itself always can be.
  virtual bool CanReach(const std::string& url) const = 0;
  virtual bool ShowingSplash() const = 0;
  virtual void KeepScreenAwake() = 0;
  /// Hands an http, https or mailto address to the system's browser or mail app, and ignores any other. The answer
  /// comes once the system has said whether anything took the address; false when nothing could open it.
  virtual std::future<bool> OpenAddress(const std::string& address) = 0;
  /// Who the social login's stand-in signs in as. It belongs to the person, not to the installation, and since it is
  /// all that a take-over asks for, it is as hard to guess as a key.
  virtual std::string SocialUserId() const = 0;
};

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

  /// The game's folder among the user's data.
  static std::filesystem::path DefaultDataDir();

  std::string AppVersion() const override;
  std::int64_t FreeMegabytes() const override;
  int OsLevel() const override;
  std::string OsDescription() const override;
  std::string Model() const override;
  std::string UniqueId() const override;
  bool SpeaksJapanese() const override;
  bool CanReach(const std::string& url) const override;
  bool ShowingSplash() const override { return false; }
  void KeepScreenAwake() override;
  std::future<bool> OpenAddress(const std::string& address) override;
  std::string SocialUserId() const override;

 private:
  std::filesystem::path data_dir_;
};

}  // namespace cd

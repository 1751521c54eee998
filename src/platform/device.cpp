#include "platform/device.h"

#include <cstdlib>
#include <random>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "platform/url.h"

namespace cd {
namespace {

namespace fs = std::filesystem;

// A desktop can do all that the game ever asks of a recent phone.
constexpr int kOsLevel = 34;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* below_home) {
  const fs::path set = Environment(variable);
  return (set.is_absolute() ? set : fs::path(Environment("HOME")) / below_home) / "concept-dungeon";
}

/// The id in `file`, drawn and written there on first use.
std::string KeptId(const fs::path& file, std::string_view alphabet, std::size_t length) {
  std::string id(Trim(ReadFile(file).value_or("")));
  if (!id.empty()) return id;
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  while (id.size() < length) id += alphabet[pick(entropy)];
  // An id that cannot be kept would link the account to nobody.
  return WriteFileAtomically(file, id + "\n") ? id : "";
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

fs::path DesktopDevice::DefaultDataDir() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::string DesktopDevice::AppVersion() const { return CD_VERSION; }

std::int64_t DesktopDevice::FreeMegabytes() const {
  std::error_code error;
  const fs::space_info space = fs::space(data_dir_, error);
  return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

int DesktopDevice::OsLevel() const { return kOsLevel; }

std::string DesktopDevice::OsDescription() const {
  const utsname name = SystemName();
  return std::string(name.sysname) + " " + name.release;
}

std::string DesktopDevice::Model() const { return std::string("PC ") + SystemName().machine; }

std::string DesktopDevice::UniqueId() const { return KeptId(data_dir_ / "device-id", "0123456789abcdef", 32); }

std::string DesktopDevice::SocialUserId() const {
  return KeptId(UserFolder("XDG_CONFIG_HOME", ".config") / "social-id", "123456789", 17);
}

bool DesktopDevice::SpeaksJapanese() const {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Environment(variable); !locale.empty()) return locale.starts_with("ja");
  }
  return false;
}

bool DesktopDevice::CanReach(const std::string& url) const {
  ifaddrs* interfaces = nullptr;
  if (IsLoopback(url) || getifaddrs(&interfaces) != 0) return true;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    connected |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}

void DesktopDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopDevice::OpenAddress(const std::string& address) {
  // SDL passes the address to xdg-open as one argument, with no shell between.
  if (IsWebAddress(address) || address.starts_with("mailto:")) SDL_OpenURL(address.c_str());
}

}  // namespace cd

#include "platform/device.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/rand.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "platform/url.h"

namespace cd {
namespace {

namespace fs = std::filesystem;

// A desktop can do all that the game ever asks of a recent phone.
constexpr int kOsLevel = 34;

/// The desktop's own way to open an address in the program that the user has chosen for it.
constexpr char kOpener[] = "xdg-open";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path UserFolder(const char* variable, const char* below_home) {
  const fs::path set = Environment(variable);
  return (set.is_absolute() ? set : fs::path(Environment("HOME")) / below_home) / "concept-dungeon";
}

/// 128 bits.
constexpr std::size_t kIdBytes = 16;

/// The id in `file`, drawn and written there on first use. One written by an earlier version stays as it is.
std::string KeptId(const fs::path& file) {
  const std::string id(Trim(ReadFile(file).value_or("")));
  if (!id.empty()) return id;
  const std::string drawn = SecureHex(kIdBytes);
  // An id that cannot be kept would link the account to nobody.
  return WriteFileAtomically(file, drawn + "\n") ? drawn : "";
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

std::string SecureHex(std::size_t bytes) {
  std::vector<unsigned char> drawn(bytes);
  if (RAND_bytes(drawn.data(), static_cast<int>(drawn.size())) != 1) {
    throw std::runtime_error("the system's source of random numbers failed");
  }
  return fmt::format("{:02x}", fmt::join(drawn, ""));
}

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

std::string DesktopDevice::UniqueId() const { return KeptId(data_dir_ / "device-id"); }

std::string DesktopDevice::SocialUserId() const {
  return KeptId(UserFolder("XDG_CONFIG_HOME", ".config") / "social-id");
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

std::future<bool> DesktopDevice::OpenAddress(const std::string& address) {
  std::promise<bool> answer;
  std::future<bool> opened = answer.get_future();
  // The address is one argument of the desktop's opener, with no shell between.
  std::array<char*, 3> arguments{const_cast<char*>(kOpener), const_cast<char*>(address.c_str()), nullptr};
  pid_t opener = 0;
  if ((!IsWebAddress(address) && !address.starts_with("mailto:")) ||
      posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments.data(), environ) != 0) {
    answer.set_value(false);
    return opened;
  }
  // The opener may wait for the program that it starts, so its end is awaited away from the game.
  std::thread([opener, answer = std::move(answer)]() mutable {
    int status = 0;
    while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
    }
    answer.set_value(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }).detach();
  return opened;
}

}  // namespace cd

// The game as a program.
#include <random>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/audio/mixer.h"
#include "engine/main_loop.h"

namespace cd {
namespace {

// Ties a command-line flag to the text member of Settings that it overrides. The pointer to member
// lets one table drive both the registration of the flags and the copying of their values.
struct AddressFlag {
  const char* name;
  std::string Settings::* setting;
  const char* help;
};

constexpr AddressFlag kAddressFlags[] = {
    {"--game-server", &Settings::game_server, "The game server: HTTPS, or HTTP on this machine"},
    {"--resource-host", &Settings::resource_host, "The host of the maintenance flag"},
    {"--content-root", &Settings::content_root, "The address above the content's Android/ folder"},
    {"--store-url", &Settings::store_url, "The store page"},
    {"--news-url", &Settings::news_url, "The news page"},
    {"--support-mail", &Settings::support_mail, "The support address"},
    {"--display-name", &Settings::display_name, "The game's name"},
};

// The flags may throw from the parse, which main turns into an exit code.
Settings ReadSettings(CLI::App& flags, int argc, char** argv) {
  std::filesystem::path data_dir = DesktopDevice::DefaultDataDir();
  std::filesystem::path certificates;
  int port = Settings::kDefaultPort;
  flags.add_option("--data-dir", data_dir, "Where the saves and the downloads are kept")->capture_default_str();
  flags.add_option("--port", port, "The local server's port")->check(CLI::Range(1, 65535))->capture_default_str();
  flags.add_option("--trusted-certificates", certificates, "A PEM file to trust")->check(CLI::ExistingFile);
  // These flags are bound to no variable, since the settings that they override are made only
  // after the parse, from the port and the data folder.
  for (const AddressFlag& flag : kAddressFlags) flags.add_option(flag.name)->description(flag.help);
  flags.parse(argc, argv);

  Settings settings = Settings::ForLocalServer(data_dir, port);
  settings.trusted_certificates = certificates;
  for (const AddressFlag& flag : kAddressFlags) {
    // Only a flag that was given replaces its default. The copy comes after ForLocalServer, so a
    // given address wins over the local one.
    if (flags.count(flag.name) > 0) settings.*flag.setting = flags[flag.name]->as<std::string>();
  }
  // Whatever was typed, the content root ends with a slash: "host/files" becomes "host/files/".
  if (!settings.content_root.ends_with('/')) settings.content_root += '/';
  if (settings.resource_host.ends_with('/')) settings.resource_host.pop_back();
  return settings;
}

// The app is declared last, so it is destroyed before the device, the clock and the random source
// that it takes by reference.
void Play(const Settings& settings) {
  const Window::Result window = Window::Open(settings.display_name);
  if (!window) throw std::runtime_error(window.error());

  DesktopDevice device(settings.data_dir);
  const SystemClock clock;
  Random random(std::random_device{}());
  App app(settings, device, clock, random);
  app.engine().Get<Mixer>().OpenDevice();
  RunMainLoop(app.engine(), **window, [&app] { app.Step(); });
}

}  // namespace
}  // namespace cd

int main(int argc, char** argv) {
  CLI::App flags("Concept Dungeon. ./play starts it together with its server.");
  try {
    cd::Play(cd::ReadSettings(flags, argc, argv));
    return 0;
  } catch (const CLI::ParseError& error) {
    // A call for help arrives here too, as a ParseError. This handler must stay ahead of the next,
    // which would also match it.
    return flags.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

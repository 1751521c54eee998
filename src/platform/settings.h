// What an installation can configure: its folder, the addresses that it talks to, and its name.
#pragma once

#include <filesystem>
#include <string>

namespace cd {

struct Settings {
  static constexpr int kDefaultPort = 10355;

  /// Settings whose addresses all point at the local server on that port.
  static Settings ForLocalServer(std::filesystem::path data_dir, int port = kDefaultPort);

  std::filesystem::path data_dir;
  std::string game_server;    ///< Where operations are posted. HTTPS, or plain HTTP on loopback.
  std::string resource_host;  ///< Scheme, host and port of the maintenance flag, with no "/" at the end.
  std::string content_root;   ///< Ends in "/"; the platform's folder lies below it.
  std::string store_url;
  std::string news_url;
  std::string support_mail = "support@concept-dungeon.example";
  std::string display_name = "概念ダンジョン";
  std::filesystem::path trusted_certificates;  ///< A PEM file to trust in place of the system's, if not empty.
};

}  // namespace cd

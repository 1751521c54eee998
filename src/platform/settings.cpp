/*
 * Builds each address from one origin without a final slash, so every field adds the slash or path
 * that it needs.
 */
#include "platform/settings.h"

namespace cd {

Settings Settings::ForLocalServer(std::filesystem::path data_dir, int port) {
  const std::string origin = "http://127.0.0.1:" + std::to_string(port);
  return {.data_dir = std::move(data_dir),
          .game_server = origin + "/",
          .resource_host = origin,
          .content_root = origin + "/",
          .store_url = origin + "/news",
          .news_url = origin + "/news"};
}

}  // namespace cd

// A loopback server that gives each operation the answer a test has set for it.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace cd::test {

class ScriptedServer {
 public:
  /// What the maintenance flag's GET is called here; a POST is called by its "uri".
  static constexpr char kFlag[] = "flag";
  // In place of a body.
  static constexpr char kServerError[] = "<error>";
  static constexpr char kSilence[] = "<silence>";

  /// With a `certificate`, it speaks HTTPS and writes its new self-signed certificate to that file.
  explicit ScriptedServer(const std::filesystem::path& certificate = {});
  ~ScriptedServer();

  const std::string& url() const { return url_; }
  void Answer(const std::string& operation, std::string body);
  /// The operations received so far, in order.
  std::vector<std::string> Received();
  /// A request has met with `kSilence`.
  bool silent() const { return silent_; }

 private:
  std::string Receive(const std::string& operation);

  std::unique_ptr<httplib::Server> server_;
  std::string url_;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_ = {{kFlag, " 0\r\n"}, {"get_version", R"({"version": "1.0.0"})"}};
  std::vector<std::string> received_;
  std::atomic<bool> silent_ = false;
  std::atomic<bool> closing_ = false;
  std::jthread listener_;
};

}  // namespace cd::test

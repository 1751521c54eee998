// Serves the built bundles as the local server does, but notes what is asked for and can spoil the answers.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cd::test {

class LoopbackServer;

class ContentHost {
 public:
  static constexpr char kManifest[] = "Android";
  enum class Answer {
    Sound,
    NotFound,
    Garbage,
    Trickled,  ///< Sound, but a byte at a time, 0.1 s apart: never still for long enough to count as stalled.
  };

  ContentHost();
  ~ContentHost();

  /// For `Settings::content_root`.
  std::string root() const;

  /// How that bundle, or the manifest, is answered from now on.
  void Set(const std::string& name, Answer answer);
  /// Offers the bundle `original` under another name as well.
  void Alias(const std::string& name, const std::string& original);
  /// The names asked for since the last call, in order.
  std::vector<std::string> TakeRequests();

 private:
  std::string Content(const std::string& name) const;

  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, std::string> aliases_;
  std::vector<std::string> requests_;
  std::unique_ptr<LoopbackServer> server_;
};

}  // namespace cd::test

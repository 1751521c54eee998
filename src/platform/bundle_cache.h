// Downloads bundles and keeps them on the disk under their content hashes, so that no name ever becomes a path.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/workers.h"
#include "platform/bundle.h"
#include "platform/http.h"

namespace cd {

/// One bundle on its way from the cache or the host.
class BundleDownload {
 public:
  /// A bundle from the cache is done at once. A large one that has arrived is checked and cached by the workers, so
  /// that no frame waits for it, and is done once that has finished. A download dropped meanwhile waits for nothing:
  /// its check is dropped, or ends on its worker.
  bool done();
  float progress() const { return exchange_ ? exchange_->progress : 1.0f; }

  /// The bundle, checked against its hash and cached; null when the download failed or is not that bundle. Waits for
  /// a download that is not done.
  std::shared_ptr<Bundle> Finish();

 private:
  friend class BundleCache;

  void Check();

  std::filesystem::path file_;
  std::string hash_;
  std::shared_ptr<const HttpExchange> exchange_;
  std::shared_ptr<Bundle> bundle_;
  Workers* workers_ = nullptr;
  std::shared_ptr<std::atomic<int>> checking_;  ///< The cache's count of bundles being checked.
  Job<std::shared_ptr<Bundle>> checked_;
};

class BundleCache {
 public:
  BundleCache(HttpClient& http, std::filesystem::path folder, Workers& workers)
      : http_(http), folder_(std::move(folder)), workers_(workers) {}

  /// Whether a downloaded bundle is being checked and cached away from the frames, or waits for a worker to do so. For
  /// runs on a simulated clock, which let no time pass while it is.
  bool checking() const { return *checking_ > 0; }

  /// Fetches the bundle `name` of `manifest` from `root` + `name`. A name that the manifest lacks fails at once.
  BundleDownload Fetch(const std::string& root, const Manifest& manifest, const std::string& name);

  /// Whether the bundle lies in the cache, so that fetching it asks nothing of the host. It is not checked here.
  bool Has(const Manifest& manifest, const std::string& name) const;

  /// Deletes every cached bundle.
  void Clear();

 private:
  HttpClient& http_;
  std::filesystem::path folder_;
  Workers& workers_;
  std::shared_ptr<std::atomic<int>> checking_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace cd

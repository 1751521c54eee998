// Downloads bundles and keeps them on the disk under their content hashes, so that no name ever becomes a path.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/bundle.h"
#include "platform/http.h"

namespace cd {

/// One bundle on its way from the cache or the host.
class BundleDownload {
 public:
  /// A bundle from the cache is done at once.
  bool done() const { return !exchange_ || exchange_->done; }
  float progress() const { return exchange_ ? exchange_->progress : 1.0f; }

  /// Once done: the bundle, checked against its hash and cached; null when the download failed or is not that bundle.
  std::shared_ptr<Bundle> Finish();

 private:
  friend class BundleCache;

  std::filesystem::path file_;
  std::string hash_;
  std::shared_ptr<const HttpExchange> exchange_;
  std::shared_ptr<Bundle> bundle_;
};

class BundleCache {
 public:
  BundleCache(HttpClient& http, std::filesystem::path folder) : http_(http), folder_(std::move(folder)) {}

  /// Fetches the bundle `name` of `manifest` from `root` + `name`. A name that the manifest lacks fails at once.
  BundleDownload Fetch(const std::string& root, const Manifest& manifest, const std::string& name);

  /// Whether the bundle lies in the cache, so that fetching it asks nothing of the host. It is not checked here.
  bool Has(const Manifest& manifest, const std::string& name) const;

  /// Deletes every cached bundle.
  void Clear();

 private:
  HttpClient& http_;
  std::filesystem::path folder_;
};

}  // namespace cd

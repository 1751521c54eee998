#include "platform/bundle_cache.h"

#include <utility>

#include "engine/core/files.h"

namespace cd {
namespace {

constexpr std::size_t kLargestBundle = 128U << 20;

}  // namespace

std::shared_ptr<Bundle> BundleDownload::Finish() {
  const auto exchange = std::exchange(exchange_, nullptr);
  if (exchange && exchange->ok() && ContentHash(exchange->body) == hash_) {
    // Handed over rather than copied, since a bundle may be many megabytes.
    bundle_ = Bundle::Open(std::move(exchange->body));
    // A cache that cannot be written only costs another download next time.
    if (bundle_) WriteFileAtomically(file_, bundle_->bytes());
  }
  return bundle_;
}

BundleDownload BundleCache::Fetch(const std::string& root, const Manifest& manifest, const std::string& name) {
  BundleDownload download;
  if (!manifest.Has(name)) return download;
  download.hash_ = manifest.Hash(name);
  download.file_ = folder_ / download.hash_;

  if (auto cached = ReadFile(download.file_); cached && ContentHash(*cached) == download.hash_) {
    download.bundle_ = Bundle::Open(std::move(*cached));
  }
  if (!download.bundle_) download.exchange_ = http_.Send({.url = root + name, .reply_limit = kLargestBundle});
  return download;
}

bool BundleCache::Has(const Manifest& manifest, const std::string& name) const {
  std::error_code ignored;
  return manifest.Has(name) && std::filesystem::exists(folder_ / manifest.Hash(name), ignored);
}

void BundleCache::Clear() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace cd

#include "platform/bundle_cache.h"

#include <chrono>
#include <utility>

#include "engine/core/files.h"

namespace cd {
namespace {

constexpr std::size_t kLargestBundle = 128U << 20;
// Hashing, opening and writing a bundle takes about 3 ms a megabyte; a smaller one is checked in the frame in which it
// arrives, which spares it the frame that a check on another thread costs.
constexpr std::size_t kCheckedAside = 1U << 20;

/// The bundle, if `bytes` are the ones of that hash, after it has been written to `file`.
std::shared_ptr<Bundle> Checked(std::string bytes, const std::string& hash, const std::filesystem::path& file) {
  if (ContentHash(bytes) != hash) return nullptr;
  std::shared_ptr<Bundle> bundle = Bundle::Open(std::move(bytes));
  // A cache that cannot be written only costs another download next time.
  if (bundle) WriteFileAtomically(file, bundle->bytes());
  return bundle;
}

}  // namespace

bool BundleDownload::done() {
  if (!exchange_) return true;
  if (checked_.valid()) return checked_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!exchange_->ok() || exchange_->body.size() < kCheckedAside) return exchange_->done;
  Check();
  return false;
}

void BundleDownload::Check() {
  std::promise<std::shared_ptr<Bundle>> promise;
  checked_ = promise.get_future();
  ++*checking_;
  checker_ = std::jthread(
      [promise = std::move(promise), exchange = exchange_, hash = hash_, file = file_, checking = checking_]() mutable {
        promise.set_value(Checked(exchange->body, hash, file));
        // Only once the result can be had, so that a simulated clock that waits for this finds the download done.
        --*checking;
      });
}

std::shared_ptr<Bundle> BundleDownload::Finish() {
  if (checked_.valid()) {
    bundle_ = checked_.get();
  } else if (exchange_ && exchange_->ok()) {
    bundle_ = Checked(exchange_->body, hash_, file_);
  }
  exchange_ = nullptr;
  return bundle_;
}

BundleDownload BundleCache::Fetch(const std::string& root, const Manifest& manifest, const std::string& name) {
  BundleDownload download;
  download.checking_ = checking_;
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

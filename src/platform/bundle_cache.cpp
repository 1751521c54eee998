#include "platform/bundle_cache.h"

#include <utility>

#include "engine/core/files.h"

namespace cd {
namespace {

constexpr std::size_t kLargestBundle = 128U << 20;
// Hashing, opening and writing a bundle takes about 3 ms a megabyte; a smaller one is checked in the frame in which it
// arrives, which spares it the frame that a check on another thread costs.
constexpr std::size_t kCheckedAside = 1U << 20;

/// Counts a check as under way for as long as it lives: while its work waits, runs, or has yet to be let go.
class UnderWay {
 public:
  explicit UnderWay(std::shared_ptr<std::atomic<int>> count) : count_(std::move(count)) { ++*count_; }
  UnderWay(const UnderWay&) = delete;
  UnderWay& operator=(const UnderWay&) = delete;
  ~UnderWay() { --*count_; }

 private:
  std::shared_ptr<std::atomic<int>> count_;
};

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
  if (checked_.valid()) return checked_.ready();
  if (!exchange_->ok() || exchange_->body.size() < kCheckedAside) return exchange_->done;
  Check();
  return false;
}

void BundleDownload::Check() {
  // The count ends with the work's captures, which a worker lets go only once the result can be had, so that a
  // simulated clock that waits for it finds the download done.
  checked_ = workers_->Run(
      [exchange = exchange_, hash = hash_, file = file_, under_way = std::make_shared<const UnderWay>(checking_)] {
        return Checked(exchange->body, hash, file);
      });
}

std::shared_ptr<Bundle> BundleDownload::Finish() {
  if (checked_.valid()) {
    bundle_ = checked_.Take();
  } else if (exchange_ && exchange_->ok()) {
    bundle_ = Checked(exchange_->body, hash_, file_);
  }
  exchange_ = nullptr;
  return bundle_;
}

BundleDownload BundleCache::Fetch(const std::string& root, const Manifest& manifest, const std::string& name) {
  BundleDownload download;
  download.workers_ = &workers_;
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

/*
 * Turns the bytes of a zip file into an index of assets by kind and lower-case name, and unpacks
 * an asset only when it is read. Opening looks at the declared sizes alone; reading then holds the
 * stream to its declared size. The archive reads from the bytes that the bundle keeps, so the two
 * live and end together. The manifest half parses names and hashes in the same form in which
 * content hashes are written here, so that they compare as plain strings.
 */
#include "platform/bundle.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <zip.h>

#include "engine/core/text.h"

namespace cd {
namespace {

// Bounds on what a bundle may unpack to, checked against what it declares before anything is unpacked. The largest
// bundle of the game's own content holds 501 assets and unpacks to 5.2 MB; its largest table is 42 KB.
constexpr zip_uint64_t kLargestAsset = 64U << 20;
constexpr zip_uint64_t kLargestTable = 1U << 20;
constexpr zip_uint64_t kLargestUnpacked = 96U << 20;
constexpr zip_uint64_t kMostAssets = 8192;

std::optional<AssetKind> KindOf(std::string_view extension) {
  if (extension == "png" || extension == "jpg") return AssetKind::Picture;
  if (extension == "glb") return AssetKind::Model;
  if (extension == "ogg" || extension == "wav") return AssetKind::Sound;
  if (extension == "csv") return AssetKind::Text;
  return std::nullopt;
}

bool IsContentHash(std::string_view text) {
  return text.size() == 2 * SHA256_DIGEST_LENGTH &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string bytes) {
  if (bytes.empty()) return nullptr;
  std::shared_ptr<Bundle> bundle(new Bundle);
  bundle->bytes_ = std::move(bytes);
  // The 0 leaves the buffer with the bundle: libzip reads it in place, so the bytes are moved into
  // their member first and must not change while the archive is open.
  zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, nullptr);
  if (!source) return nullptr;
  bundle->archive_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!bundle->archive_) {
    // Only a successful open takes over the source; after a failed one it is still ours to free.
    zip_source_free(source);
    return nullptr;
  }

  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(bundle->archive_, 0));
  if (count > kMostAssets) return nullptr;
  zip_uint64_t unpacked = 0;
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t facts;
    if (zip_stat_index(bundle->archive_, index, 0, &facts) != 0 || !(facts.valid & ZIP_STAT_SIZE)) return nullptr;
    const std::string name = ToLower(facts.valid & ZIP_STAT_NAME ? facts.name : "");
    const std::size_t dot = name.rfind('.');
    const std::optional<AssetKind> kind = dot == std::string::npos ? std::nullopt : KindOf(name.substr(dot + 1));
    if (kind == AssetKind::Text && facts.size > kLargestTable) return nullptr;
    // Subtracting keeps the sum from wrapping round: `unpacked` never exceeds the limit, whereas
    // adding a huge declared size to it could overflow. Entries of no known kind count too.
    if (facts.size > kLargestUnpacked - unpacked) return nullptr;
    unpacked += facts.size;
    // "Art/Hero.PNG" is kept as a picture named "art/hero". "hero.png" and "hero.jpg" share one
    // key, and the later entry wins.
    if (kind) bundle->entries_[{*kind, name.substr(0, dot)}] = index;
  }
  return bundle;
}

Bundle::~Bundle() {
  // Runs before the members are destroyed, so the bytes outlast the archive that reads them.
  if (archive_) zip_discard(archive_);
}

std::optional<std::string> Bundle::Read(std::string_view name, AssetKind kind) const {
  const auto entry = entries_.find({kind, ToLower(name)});
  zip_stat_t facts;
  if (entry == entries_.end() || zip_stat_index(archive_, entry->second, 0, &facts) != 0) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, entry->second, 0),
                                                                zip_fclose);
  if (!file || facts.size > kLargestAsset) return std::nullopt;

  // One byte more than it declares shows a stream that would unpack to more, which is not read any further.
  std::string bytes(facts.size + 1, '\0');
  // An asset declared as 100 bytes is asked for 101: exactly 100 must come, so a short read, an
  // error (-1) and an overlong stream all fail.
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) - 1) return std::nullopt;
  bytes.pop_back();
  return bytes;
}

std::vector<std::string> Bundle::Names(AssetKind kind) const {
  std::vector<std::string> names;
  for (const auto& [key, index] : entries_) {
    if (key.first == kind) names.push_back(key.second);
  }
  return names;
}

bool IsBundleName(std::string_view name) {
  constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._";
  return !name.empty() && !name.starts_with('.') && !name.contains("..") &&
         name.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::string ContentHash(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits for each byte, so that 10 gives "0a" and the text always has the 64 characters that
  // a manifest's hash must have.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<Manifest> Manifest::Parse(std::string_view text) {
  if (!JsonNestsWithin(text)) return std::nullopt;
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Malformed text parses to a discarded value, in which nothing is found, so it ends here as
  // well.
  const auto bundles = json.find("bundles");
  if (bundles == json.end() || !bundles->is_object()) return std::nullopt;

  Manifest manifest;
  for (const auto& [name, hash] : bundles->items()) {
    if (!IsBundleName(name) || !hash.is_string() || !IsContentHash(hash.get<std::string>())) return std::nullopt;
    manifest.hashes[name] = hash.get<std::string>();
  }
  return manifest;
}

std::string Manifest::Hash(std::string_view name) const {
  const auto found = hashes.find(name);
  return found == hashes.end() ? std::string() : found->second;
}

}  // namespace cd

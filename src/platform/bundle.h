// Content bundles: zip files of named assets, and the manifest that gives each one's content hash.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace cd {

enum class AssetKind { Picture, Model, Sound, Text };

class Bundle {
 public:
  /// Null when the bytes are no bundle, or declare more than any bundle of the game's may unpack to.
  static std::shared_ptr<Bundle> Open(std::string bytes);

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  /// Unpacks the asset of that name, whatever its case; none when it is missing, of another kind or damaged.
  std::optional<std::string> Read(std::string_view name, AssetKind kind) const;
  /// In lower case and in order.
  std::vector<std::string> Names(AssetKind kind) const;
  /// What it was opened from.
  std::string_view bytes() const { return bytes_; }

 private:
  Bundle() = default;

  std::string bytes_;
  zip* archive_ = nullptr;
  std::map<std::pair<AssetKind, std::string>, std::uint64_t> entries_;
};

/// Whether `name` can stand in an address as one plain segment.
bool IsBundleName(std::string_view name);

/// SHA-256 in lower-case hexadecimal.
std::string ContentHash(std::string_view bytes);

struct Manifest {
  /// None unless the text is a manifest in which every name and hash is well formed.
  static std::optional<Manifest> Parse(std::string_view text);

  bool Has(std::string_view name) const { return hashes.contains(name); }
  /// Empty for an unknown bundle.
  std::string Hash(std::string_view name) const;

  std::map<std::string, std::string, std::less<>> hashes;
};

}  // namespace cd

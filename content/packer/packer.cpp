/*
 * Collects the files of all stages into an inventory, then writes them out as plain resources and
 * one zip per bundle, with a list of the bundles' hashes. Gather must come first, and the stage
 * folders must stay in place until Pack returns, since the inventory holds paths and not contents.
 * Failures are thrown as exceptions. Entries get a fixed date and mode, so that file times and
 * permissions don't alter a bundle's hash.
 */
#include "content/packer/packer.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <zip.h>

#include "content/stage/stage.h"

namespace cd::content {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint16_t kEarliestZipDate = 1 << 5 | 1;  // 1 January 1980
// Zip keeps the Unix mode in the upper 16 bits of an entry's external attributes.
constexpr zip_uint32_t kPlainFileMode = (S_IFREG | 0644u) << 16;
constexpr zip_uint32_t kDeflateLevel = 6;

void AddFiles(FileSet& files, const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The name relative to the folder is the key, so two stages that make the same file collide
    // here instead of one silently replacing the other.
    const auto [place, added] = files.emplace(entry.path().lexically_relative(folder).string(), entry.path());
    if (!added) {
      throw std::runtime_error(fmt::format("{}: also made as {}", entry.path().string(), place->second.string()));
    }
  }
}

// These formats are compressed already, so deflating them would cost time for little gain.
bool IsCompressed(const fs::path& file) {
  return file.extension() == ".png" || file.extension() == ".jpg" || file.extension() == ".ogg";
}

bool AddEntry(zip_t* archive, const std::string& name, const fs::path& file) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // The archive takes over the source only when adding succeeds; after a failure it is still
    // ours to free.
    zip_source_free(source);
    return false;
  }
  const zip_int32_t method = IsCompressed(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
         zip_file_set_dostime(archive, index, 0, kEarliestZipDate, 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileMode) == 0;
}

void WriteZip(const fs::path& path, const FileSet& files) {
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  const auto add = [&](const auto& file) { return AddEntry(archive, file.first, file.second); };
  // libzip reads the sources and writes the archive in zip_close, so a missing or unreadable file
  // may first show up there.
  if (std::ranges::all_of(files, add) && zip_close(archive) == 0) return;
  // The message belongs to the archive and must be copied before the discard frees it. A failed
  // close leaves the archive open, so the discard is needed then too.
  const std::string reason = zip_strerror(archive);
  zip_discard(archive);
  throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

Inventory Gather(std::span<const fs::path> stages) {
  Inventory inventory;
  for (const fs::path& stage : stages) {
    for (const auto& bundle : fs::directory_iterator(stage / "bundles")) {
      // Stages may add to the same bundle: the set is created at first use and extended
      // afterwards.
      AddFiles(inventory.bundles[bundle.path().filename().string()], bundle.path());
    }
    AddFiles(inventory.resources, stage / "resources");
  }
  return inventory;
}

void Pack(const Inventory& inventory, const fs::path& out) {
  const fs::path resources = out / "resources";
  const fs::path host = out / "host" / "Android";
  // Emptied first, so that files dropped since the last run don't linger.
  for (const fs::path& folder : {resources, host}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  for (const auto& [name, file] : inventory.resources) WriteFile(resources / name, ReadFile(file));

  // Starts as an object, so that no bundles yields {} and not null.
  nlohmann::json hashes = nlohmann::json::object();
  for (const auto& [name, files] : inventory.bundles) {
    WriteZip(host / name, files);
    // Hashes the finished zip as read back from disk, so it must follow WriteZip.
    hashes[name] = Sha256(ReadFile(host / name));
  }
  WriteFile(host / "Android", nlohmann::json{{"bundles", hashes}}.dump(1));
}

}  // namespace cd::content

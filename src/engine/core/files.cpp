/*
 * Loads whole files into strings and replaces files by way of a temporary copy. Resources are
 * found by trying one extension after another with the same reader.
 */
#include "engine/core/files.h"

#include <fstream>

#include <unistd.h>

namespace cd {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The temporary lies in the target's own folder, so the rename stays within one file system and
  // swaps the content in a single step.
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());
  if (file < 0) return false;

  // One write may take only part of the bytes; whatever is left over at the end counts as failure.
  for (ssize_t written; !bytes.empty() && (written = write(file, bytes.data(), bytes.size())) > 0;) {
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (close(file) == 0 && bytes.empty()) {
    fs::rename(temporary, path, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<std::string> Resources::Read(std::string_view name) const {
  // The order decides: where a name has both a .png and a .jpg, the .png wins.
  for (const char* extension : {".png", ".jpg", ".ogg", ".wav", ".glb", ".txt"}) {
    if (auto bytes = ReadFile(folder_ / (std::string(name) + extension))) return bytes;
  }
  return std::nullopt;
}

}  // namespace cd

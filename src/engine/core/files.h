// Whole files, and the built-in resources that ship beside the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cd {

/// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes an owner-only file so that a reader finds the old content or the new, never a part. False on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

class Resources {
 public:
  explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The bytes of the resource of that name, which is given without its extension.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace cd

// What every stage of the content builder shares: where its sources are, and where its assets go.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cd::content {

/// A fault in a source file; its text reads "file:line: what".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, std::string_view what);
};

/// One run of a stage. It may be written to from several threads.
class Stage {
 public:
  /// Empties `out`, so that an asset that is no longer made does not linger.
  Stage(std::filesystem::path sources, std::filesystem::path out);

  /// The folder content/.
  const std::filesystem::path& sources() const { return sources_; }

  /// Adds `file` (an asset's name, which may hold "/", with its extension) to a downloaded bundle.
  void AddAsset(std::string_view bundle, std::string_view file, std::string_view bytes) const;
  /// Adds "<bundle>/<file>" or "resources/<file>".
  void Add(std::string_view target, std::string_view bytes) const;

 private:
  std::filesystem::path sources_;
  std::filesystem::path out_;
};

/// The whole of a stage's main(): reads "<sources> <out>" from the command line and reports what `make` throws.
int RunStage(int argc, char** argv, const std::function<void(const Stage&)>& make);

/// Calls `job` with 0 .. count - 1 on all cores, and throws the first failure once all have ended.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

std::string ReadFile(const std::filesystem::path& file);
/// Makes the file's folder too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cd::content

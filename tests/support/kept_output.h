// Output that the tests keep in committed text files, so that a change to it shows in a diff and must be meant.
// `./check renew` writes the files anew from today's build.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace cd::test {

/// Whether this run writes the kept files anew instead of comparing with them.
inline bool Renewing() { return std::getenv("CD_RENEW") != nullptr; }

/// A kept file of the tests, by its path under tests/.
inline std::filesystem::path KeptFile(std::string_view path) { return std::filesystem::path(CD_TESTS_DIR) / path; }

/// Whether `text` is what the file holds, and if not the first line that differs. When renewing it writes the file.
inline testing::AssertionResult MatchesKept(std::string_view path, const std::string& text) {
  const std::filesystem::path file = KeptFile(path);
  if (Renewing()) {
    std::ofstream renewed(file);
    renewed << text;
    if (!renewed.flush()) return testing::AssertionFailure() << "cannot write " << file;
    return testing::AssertionSuccess();
  }
  std::ifstream kept_file(file);
  if (!kept_file) return testing::AssertionFailure() << "there is no " << file << "; ./check renew writes it";
  std::istringstream today(text);
  std::string kept;
  std::string made;
  for (int line = 1;; ++line) {
    const bool more_kept = static_cast<bool>(std::getline(kept_file, kept));
    const bool more_made = static_cast<bool>(std::getline(today, made));
    if (!more_kept && !more_made) return testing::AssertionSuccess();
    if (more_kept && more_made && kept == made) continue;
    return testing::AssertionFailure() << file.filename().string() << ":" << line
                                       << " differs first.\n  kept:  " << (more_kept ? kept : "(the end)")
                                       << "\n  today: " << (more_made ? made : "(the end)")
                                       << "\nIf the change is meant, ./check renew writes the file anew.";
  }
}

}  // namespace cd::test

// Keeps a file for one owner at a time, so that a second copy of a program learns that the first still runs.
#pragma once

#include <filesystem>

namespace cd {

/// An exclusive lock on a file, held for as long as the object lives. It goes with the open file, not with the process:
/// a second lock on the same file is refused in this process as in another, the system lets go of it however the
/// owner ends, and a program that the owner starts does not inherit it.
class FileLock {
 public:
  /// Takes the lock at once or not at all, creating the file when it is missing.
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return descriptor_ >= 0; }
  /// Whether another owner holds the file. False when the file could not even be opened, as in a folder that cannot
  /// be written, which is neither held nor taken elsewhere.
  bool taken_elsewhere() const { return taken_elsewhere_; }

 private:
  int descriptor_ = -1;
  bool taken_elsewhere_ = false;
};

}  // namespace cd

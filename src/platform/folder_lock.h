// Tells a second copy of the game that another one already plays on the same data folder: two would each keep their
// own account and overwrite each other's save.
#pragma once

#include <filesystem>

namespace cd {

/// The lock belongs to the process, as a window is one: a new `App` on the same folder in the same process, which is a
/// restart, holds it too, and the first of them to end lets go of it.
class FolderLock {
 public:
  /// Locks the folder, making it first if need be, unless another process holds it locked.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether another process holds the folder. False too when the lock could not be made at all, as in a folder that
  /// cannot be written, which the game reports on its own.
  bool taken_elsewhere() const { return taken_elsewhere_; }

  static constexpr char kFile[] = "game.lock";

 private:
  int descriptor_ = -1;
  bool taken_elsewhere_ = false;
};

}  // namespace cd

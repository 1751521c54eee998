#include "platform/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace cd {

// A record lock, which goes with the process, so the system lets go of it however the game ends.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  descriptor_ = open((folder / kFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) return;
  struct flock whole{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0};
  if (fcntl(descriptor_, F_SETLK, &whole) == 0) return;
  taken_elsewhere_ = errno == EACCES || errno == EAGAIN;
  close(descriptor_);
  descriptor_ = -1;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace cd

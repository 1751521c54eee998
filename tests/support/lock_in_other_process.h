// Another process that tries the lock of a file and keeps what it got until it is killed, as a second copy of a
// program does.
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "system/file_lock.h"

namespace cd::test {

class LockInOtherProcess {
 public:
  enum Answer : char { kNotMade, kHeld, kTakenElsewhere };

  explicit LockInOtherProcess(const std::filesystem::path& file) {
    std::array<int, 2> answer{};
    if (pipe(answer.data()) != 0) throw std::runtime_error("no pipe");
    process_ = fork();
    if (process_ == 0) {
      const FileLock lock(file);
      const char got = lock.held() ? kHeld : lock.taken_elsewhere() ? kTakenElsewhere : kNotMade;
      std::ignore = write(answer[1], &got, 1);
      for (;;) pause();
    }
    std::ignore = read(answer[0], &answer_, 1);
    close(answer[0]);
    close(answer[1]);
  }
  LockInOtherProcess(const LockInOtherProcess&) = delete;
  LockInOtherProcess& operator=(const LockInOtherProcess&) = delete;
  ~LockInOtherProcess() { Kill(); }

  Answer answer() const { return answer_; }

  void Kill() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
  }

 private:
  pid_t process_ = -1;
  Answer answer_ = kNotMade;
};

}  // namespace cd::test

// A file lock keeps one owner at a time, in this process as in another, and is free again however its owner ends.
#include "system/file_lock.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace cd {
namespace {

enum Answer : char { kNotMade, kHeld, kTakenElsewhere };

/// Another process, which tries the lock and keeps what it got until it is killed.
class OtherProcess {
 public:
  explicit OtherProcess(const std::filesystem::path& file) {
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
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  ~OtherProcess() { Kill(); }

  char answer() const { return answer_; }

  void Kill() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
  }

 private:
  pid_t process_ = -1;
  char answer_ = kNotMade;
};

class FileLockTest : public testing::Test {
 protected:
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "owner.lock";
};

TEST_F(FileLockTest, IsRefusedToASecondOwnerUntilTheFirstLetsGo) {
  {
    const FileLock first(file);
    ASSERT_TRUE(first.held());
    const FileLock second(file);
    EXPECT_FALSE(second.held()) << "in the same process";
    EXPECT_TRUE(second.taken_elsewhere()) << "in the same process";
    EXPECT_EQ(OtherProcess(file).answer(), kTakenElsewhere) << "in another process";
  }
  EXPECT_TRUE(FileLock(file).held()) << "in the same process, once the first has gone";
  EXPECT_EQ(OtherProcess(file).answer(), kHeld) << "in another process, once the first has gone";
}

TEST_F(FileLockTest, IsFreeAgainWhenTheProcessThatHeldItIsKilled) {
  OtherProcess owner(file);
  ASSERT_EQ(owner.answer(), kHeld);
  EXPECT_TRUE(FileLock(file).taken_elsewhere());
  owner.Kill();
  EXPECT_TRUE(FileLock(file).held());
}

TEST_F(FileLockTest, IsNotKeptByAProgramThatItsOwnerStarted) {
  std::optional<FileLock> owner(std::in_place, file);
  ASSERT_TRUE(owner->held());
  std::array<char*, 3> arguments{const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
  pid_t program = -1;
  ASSERT_EQ(posix_spawnp(&program, "sleep", nullptr, nullptr, arguments.data(), environ), 0);
  owner.reset();
  EXPECT_TRUE(FileLock(file).held()) << "the program that the owner started still holds the lock";
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
}

TEST_F(FileLockTest, ThatCannotBeMadeIsNeitherHeldNorTakenElsewhere) {
  const FileLock lock(folder.path() / "missing" / "owner.lock");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.taken_elsewhere());
}

}  // namespace
}  // namespace cd

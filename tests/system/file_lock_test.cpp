// A file lock keeps one owner at a time, in this process as in another, and is free again however its owner ends.
#include "system/file_lock.h"

#include <array>
#include <optional>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/lock_in_other_process.h"
#include "tests/support/temp_folder.h"

namespace cd {
namespace {

using Other = test::LockInOtherProcess;

class FileLockTest : public testing::Test {
 protected:
  // Declared before `file`, whose initializer reads its path.
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "owner.lock";
};

TEST_F(FileLockTest, IsRefusedToASecondOwnerUntilTheFirstLetsGo) {
  {
    const FileLock first(file);
    ASSERT_TRUE(first.held());
    // A lock that the system counts per process, like the POSIX record locks of `fcntl`, would be
    // granted here.
    const FileLock second(file);
    EXPECT_FALSE(second.held()) << "in the same process";
    EXPECT_TRUE(second.taken_elsewhere()) << "in the same process";
    // The temporary is killed and reaped at the end of this statement, so no process of it lingers
    // into the checks below.
    EXPECT_EQ(Other(file).answer(), Other::kTakenElsewhere) << "in another process";
  }
  // This lock is let go at the end of the statement, which leaves the file free for the other
  // process.
  EXPECT_TRUE(FileLock(file).held()) << "in the same process, once the first has gone";
  EXPECT_EQ(Other(file).answer(), Other::kHeld) << "in another process, once the first has gone";
}

TEST_F(FileLockTest, IsFreeAgainWhenTheProcessThatHeldItIsKilled) {
  Other owner(file);
  ASSERT_EQ(owner.answer(), Other::kHeld);
  EXPECT_TRUE(FileLock(file).taken_elsewhere());
  // SIGKILL lets no destructor run, so it is the system that must free the lock. `Kill` returns
  // after `waitpid`, when the process has ended.
  owner.Kill();
  EXPECT_TRUE(FileLock(file).held());
}

TEST_F(FileLockTest, IsNotKeptByAProgramThatItsOwnerStarted) {
  // An optional lets the owner go in mid-test, while the program still runs.
  std::optional<FileLock> owner(std::in_place, file);
  ASSERT_TRUE(owner->held());
  std::array<char*, 3> arguments{const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
  pid_t program = -1;
  // A spawned program inherits each descriptor that is not marked close-on-exec.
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

// A save set aside carries the account into the file that follows it, whenever the game is killed.
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/save_store.h"
#include "tests/support/temp_folder.h"

namespace cd::test {
namespace {

constexpr std::string_view kAccount = "account";

/// Sets the save aside again and again, keeping the account, and writes a byte to `done` after each, until killed.
[[noreturn]] void SetAsideForEver(const std::filesystem::path& file, int done) noexcept {
  SaveStore store(file);
  const std::string_view kept[] = {kAccount};
  const SaveStore::Encoded added[] = {{"registration", Archive::Encode(12)}};
  for (;;) {
    if (!store.SetAside(kept, added) || write(done, "", 1) != 1) _exit(1);
  }
}

TEST(Kills, InMidSetAsideLeaveTheAccountInTheSave) {
  for (int round = 0; round < 25; ++round) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "save.db";
    SaveStore(file).Save(kAccount, 42);
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SetAsideForEver(file, done[1]);
    close(done[1]);

    char byte = 0;
    ASSERT_EQ(read(done[0], &byte, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(done[0]);

    const SaveStore restarted(file);
    EXPECT_EQ(restarted.Load<int>(kAccount), 42) << "round " << round;
    EXPECT_EQ(restarted.Load<int>("registration"), 12) << "round " << round;
  }
}

}  // namespace
}  // namespace cd::test

// A save set aside carries the account into the file that follows it, whenever the game is killed.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/save_store.h"
#include "tests/support/kill_in_mid.h"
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
    ASSERT_GE(KillInMid([&](int done) { SetAsideForEver(file, done); }, std::chrono::microseconds(round * 370)), 1);

    const SaveStore restarted(file);
    EXPECT_EQ(restarted.Load<int>(kAccount), 42) << "round " << round;
    EXPECT_EQ(restarted.Load<int>("registration"), 12) << "round " << round;
  }
}

}  // namespace
}  // namespace cd::test

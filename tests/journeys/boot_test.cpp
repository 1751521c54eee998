/*
 * Drives the game from its launch through terms, download, registration and account transfer, with
 * a content host and a server of its own, and checks what the player sees against what the save
 * and the server hold. Tests bring in trouble through FailNext, the device fields, the content
 * host or changes to the save file between launches, then follow the panel's retry or way back
 * until the game goes on. The fixture's helpers build on one another: AcceptTerms launches, and
 * StartNewGame begins with it. The save file on disk is read through a second SaveStore or SQLite,
 * apart from the running game.
 */
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/platform.h"
#include "rules/headers.h"
#include "server/secrets.h"
#include "shell/boot/asset_bundle_load.h"
#include "shell/story/story_numbers.h"
#include "tests/support/content_host.h"
#include "tests/support/driver.h"
#include "tests/support/lock_in_other_process.h"

namespace cd::test {
namespace {

using ::testing::ElementsAre;

class BootJourney : public ::testing::Test {
 protected:
  BootJourney() { game.settings.content_root = host.root(); }

  void AcceptTerms() {
    game.Launch();
    game.Tap("TapStart");
    game.Tap("同意する");
  }

  void StartNewGame() {
    AcceptTerms();
    game.Tap("はじめから");
  }

  /// The panel must be usable: nothing, the loading overlay least of all, may cover its way back.
  void ExpectPanel(std::string_view text, std::string_view shot) {
    game.WaitFor(text);
    game.PointOf("戻る");
    game.Shot(shot);
  }

  SaveStore& save() const { return game.services().platform.save; }

  // Declared before game, so it is built first and outlives the driver that downloads from it.
  ContentHost host;
  Driver game;
};

TEST_F(BootJourney, FirstStart) {
  game.Launch();
  game.Shot("title");
  game.Tap("TapStart");
  game.PointOf("同意する");
  game.Shot("terms");
  game.Tap("同意する");
  game.PointOf("はじめから");
  game.Shot("new-or-transfer");
  game.Tap("はじめから");
  // Waits for the middle of the download, while the higher frame rate is in force; the story runs
  // at 30.
  game.WaitFor("5/9");
  EXPECT_EQ(game.engine().time().target_frame_rate, 60);
  game.Shot("download");

  game.WaitForScene(kStoryScene);
  EXPECT_EQ(game.engine().time().target_frame_rate, 30);
  game.Wait(1.6f);
  game.Shot("walk-in");
  game.WaitFor("ヴォルモハウスへ。");
  EXPECT_TRUE(game.services().sound.Voicesources()[0]->clip());
  game.Shot("story");

  // Set before the story is tapped through, since the request goes out at its end. The failure
  // must not move the step; the request made after OK does.
  game.link.FailNext("gacha", Fault::Dropped);
  game.TapThrough();
  game.WaitFor("エラーが発生しました。");
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::Registered);
  game.Tap("OK");
  game.WaitForScene(kGachaScene);
  EXPECT_FALSE(game.data().gacha_concepts.empty());
  // A pull counted twice would leave more cards in the account than the reply lists.
  EXPECT_EQ(game.Account().cards.size(), game.data().gacha_concepts.size());
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::TutorialQuest);
}

TEST_F(BootJourney, SecondStartDownloadsNothingUntilTheCacheIsCleaned) {
  StartNewGame();
  game.WaitFor("ヴォルモハウスへ。");
  // The list holds a blank entry, a name and a path that climbs out of its folder; cleaning must
  // still drop the list and leave a save that the next start can use.
  save().Save(save_concept_loaded, ",withdrawn,../save.db");
  // Emptied here, so that the later check sees the requests of the second start alone.
  host.TakeRequests();

  // Too little for a download, so this start succeeds only because nothing has to be fetched.
  game.device.free_megabytes = 1;
  game.Launch();
  game.Tap("キャッシュ削除");
  game.Tap("いいえ");
  game.Tap("TapStart");
  game.WaitFor("ヴォルモハウスへ。");
  EXPECT_THAT(host.TakeRequests(), ElementsAre(ContentHost::kManifest));
  EXPECT_EQ(game.link.Count("init_user"), 1);

  game.Launch();
  game.Tap("キャッシュ削除");
  game.PointOf("はい");
  game.Shot("question");
  game.Tap("はい");
  game.Shot("cleaning");
  EXPECT_FALSE(save().Exists(save_concept_loaded));
  EXPECT_FALSE(save().Exists(BundleHashKey("ui")));
  game.Tap("TapStart");
  // The download asks for 150 MB in all: with 1 free, 149 are missing.
  game.WaitFor("あと149MB");
  game.device.free_megabytes = 150;
  game.Tap("リトライ");
  game.WaitForScene(kStoryScene);
  EXPECT_THAT(host.TakeRequests(), ::testing::IsSupersetOf(AssetBundleLoad::bundleName));
}

TEST_F(BootJourney, EveryRefusalLeadsOnOrBack) {
  // The steps hang together: the next cause is set up while the panel of the last one stands, so
  // that its retry runs into it.
  game.device.online = false;
  AcceptTerms();
  ExpectPanel("サーバーに接続できませんでした。", "offline");

  game.device.online = true;
  game.link.FailNext("get_version", Fault::TimedOut);
  game.Tap("リトライ");
  game.WaitFor("Connecting");
  // While the check is running the title must not react, or a second start could begin beside it.
  EXPECT_FALSE(game.CanTap("TapStart"));
  EXPECT_FALSE(game.CanTap("キャッシュ削除"));
  game.WaitFor("サーバーに接続できませんでした。");

  game.server().SetMaintenance(true);
  game.Tap("リトライ");
  ExpectPanel("メンテナンス中です。", "maintenance");

  game.server().SetMaintenance(false);
  game.server().SetLowestVersion("1.2.0");
  game.Tap("リトライ");
  ExpectPanel("新しいアプリバージョン", "old-version");
  game.Tap("ストアへ");
  EXPECT_THAT(game.device.opened, ElementsAre(game.settings.store_url));

  game.device.version = "1.2.0";
  game.device.free_megabytes = 149;
  game.Tap("戻る");
  game.Tap("TapStart");
  game.Tap("はじめから");
  ExpectPanel("あと1MBの空き容量が必要です。", "low-storage");

  // Only 149 MB are still free, yet at this os_level the start gets past the storage panel and on
  // to the registration.
  game.device.os_level = 18;
  game.link.FailNext("init_user", Fault::Refused);
  game.Tap("リトライ");
  ExpectPanel("プレイデータを読み込めませんでした。", "not-registered");
  // A refused registration must leave no flag, or the next start would take the device for
  // registered.
  EXPECT_FALSE(save().Exists(save_first_flg));
  game.Tap("リトライ");
  game.WaitForScene(kStoryScene);
}

TEST_F(BootJourney, ARegistrationOverTheCallersBudgetIsToldAsABusyServer) {
  AcceptTerms();
  // Other devices behind the same address have opened all the accounts that it may open for now.
  httplib::Client server("127.0.0.1", game.server().port());
  // Uses up the budget exactly: these requests come from the same loopback address as the game's,
  // whose registration is then the first one over.
  for (int device = 0; device < server::kAccountsPerMinute; ++device) {
    // The secret is the device number in hex, padded with zeros to kSecretDigits, so 10 ends in
    // 0a. They must differ, since a repeated secret gets its old account back and opens no new
    // one.
    const httplib::Headers secret{{std::string(rules::kSecretHeader),
                                   fmt::format("{}{:0{}x}", rules::kSecretScheme, device, rules::kSecretDigits)}};
    const httplib::Result opened = server.Post("/", secret, "uri=init_user&viewerId=0&udid=&name=&os=Android",
                                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(opened) << httplib::to_string(opened.error());
    ASSERT_EQ(opened->status, 200) << opened->body;
  }
  game.Tap("はじめから");
  ExpectPanel("サーバーで問題が起きています。", "registration-busy");
  EXPECT_FALSE(game.Sees("電波の良いところで"));
  EXPECT_FALSE(save().Exists(save_first_flg));
  EXPECT_EQ(game.link.Count("init_user"), 1);
}

TEST_F(BootJourney, ARegistrationWhoseReplyIsLostIsAskedAgainForTheAccountThatItOpened) {
  AcceptTerms();
  game.link.FailNext("init_user", Fault::ReplyLost);
  game.Tap("はじめから");
  game.WaitFor("プレイデータを読み込めませんでした。");
  // The reply is lost, but the secret was stored before the request, and the server finds the new
  // account by its hash. The retry sends the same secret and gets that id, not a second account.
  const std::string secret = save().Load<std::string>(save_device_secret).value();
  const std::optional<int> opened = game.server().store().FindDevice(server::SecretHash(secret));
  ASSERT_TRUE(opened);
  game.Tap("リトライ");
  game.WaitForScene(kStoryScene);
  EXPECT_EQ(save().Load<std::string>(save_viewer_id), std::to_string(*opened));
  EXPECT_EQ(game.link.Count("init_user"), 2);
}

TEST_F(BootJourney, BrokenDownloadsCanBeRepeated) {
  using enum ContentHost::Answer;
  const std::pair<std::string, ContentHost::Answer> faults[] = {{ContentHost::kManifest, NotFound},
                                                                {ContentHost::kManifest, Garbage},
                                                                {ContentHost::kManifest, Trickled},
                                                                {"ui", NotFound},
                                                                {"voice", Garbage}};
  AcceptTerms();
  // Half a minute in the game, which waits in real time; a second here shows the same.
  game.services().platform.http.deadline.least = std::chrono::seconds(1);
  for (const auto& [name, answer] : faults) {
    // One fault per round. The host is set right again before the way back, so that the next round
    // meets its own fault only.
    host.Set(name, answer);
    game.Tap("はじめから");
    ExpectPanel("ダウンロードに失敗しました。", name);
    EXPECT_FALSE(save().Exists(save_abload_flg));
    host.Set(name, Sound);
    game.Tap("戻る");
    game.Tap("TapStart");
  }
  game.Tap("はじめから");
  game.WaitForScene(kStoryScene);
}

TEST_F(BootJourney, ASecondWindowOnTheSameFolderSaysSoAndStops) {
  {
    // Another window, which holds the game's lock on the folder until it is killed.
    const LockInOtherProcess first(game.settings.data_dir / Platform::kLockFile);
    ASSERT_EQ(first.answer(), LockInOtherProcess::kHeld) << "the other window did not get the folder";
    game.Launch();
    game.WaitFor("ゲームがすでに起動しています");
    game.Shot("already-running");
    // Without the lock the save stays closed, so this window cannot write over the other's
    // progress.
    EXPECT_TRUE(game.services().platform.save.closed());
    EXPECT_FALSE(game.CanTap("TapStart"));
    game.Tap("終了");
    EXPECT_TRUE(game.engine().end_asked());
  }
  // Once the other has ended, the folder is free again.
  game.Launch();
  EXPECT_FALSE(game.Sees("ゲームがすでに起動しています"));
  EXPECT_FALSE(game.services().platform.save.closed());
}

// Flips the lowest bit of the value's last byte and leaves the checksum column alone, so the two
// no longer match. The value must not be empty.
void ChangeAByteOf(const std::filesystem::path& file, std::string_view key) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement read(database, "SELECT value FROM saved WHERE key = ?");
  read.bind(1, std::string(key));
  ASSERT_TRUE(read.executeStep());
  std::string value = read.getColumn(0).getString();
  value.back() ^= 1;
  SQLite::Statement write(database, "UPDATE saved SET value = ? WHERE key = ?");
  // Bound as bytes with a length, since an encoded value may contain zeros.
  write.bind(1, value.data(), static_cast<int>(value.size()));
  write.bind(2, std::string(key));
  write.exec();
}

/// The value as a build of the next format would write it.
std::string LaterFormat(std::string value) {
  value[1] = static_cast<char>(Archive::kFormat + 1);
  return value;
}

// Written through SaveStore, the row is sound in itself and only its content is wrong. The store
// lasts for this one statement, so the file is closed again before the game opens it.
void SaveAsText(const std::filesystem::path& file, std::string_view key, std::string_view text) {
  SaveStore(file).Save(key, text);
}

/// Every row of a save, as it stands in the file.
std::vector<std::string> RowsOf(const std::filesystem::path& file) {
  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  SQLite::Statement rows(database, "SELECT key, hex(value), checksum FROM saved ORDER BY key");
  std::vector<std::string> read;
  while (rows.executeStep()) {
    read.push_back(fmt::format("{} {} {}", rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                               rows.getColumn(2).getInt64()));
  }
  return read;
}

TEST_F(BootJourney, ADamagedSaveIsSetAsideAndGoesOnWithTheAccountWhereItCanBeRead) {
  const std::filesystem::path file = game.settings.data_dir / Platform::kSaveFile;
  struct Damage {
    std::string_view name;
    std::function<void()> damage;
    // Whether the game can go on by itself; otherwise the account comes back through its link.
    bool account_kept;
    // False where the file as a whole is lost, and with it the accepted terms.
    bool file_readable = true;
  };
  const Damage damages[] = {
      {"id", [&] { ChangeAByteOf(file, save_viewer_id); }, false},
      {"registration", [&] { ChangeAByteOf(file, save_first_flg); }, true},
      // The server knows no other secret, so a new one would shut the device out for good.
      {"secret", [&] { ChangeAByteOf(file, save_device_secret); }, false},
      {"not a secret", [&] { SaveAsText(file, save_device_secret, "0123"); }, false},
      {"truncated", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }, false, false},
      {"random", [&] { std::ofstream(file) << std::string(5000, '\x5a'); }, false, false},
  };
  for (int number = 1; const auto& [name, damage, account_kept, file_readable] : damages) {
    SCOPED_TRACE(name);
    // A link belongs to one account, and each round makes another.
    game.device.social_user_id = fmt::format("linked-{}", number);
    game.CreatePlayer([&](server::Player& player) {
      player.soul = 777;
      player.facebook_hash = game.server().store().links().Hash(game.device.social_user_id);
    });
    // Read before the damage, as the save may not yield the id afterwards.
    const std::string account = SaveStore(file).Load<std::string>(save_viewer_id).value();
    const std::string secret_hash = game.Account().device_hash;
    damage();
    game.Launch();
    game.WaitFor(account_kept ? "アカウントはそのまま続けて遊べます" : "セーブデータを読み込めなかったため");
    if (number == 1 || account_kept) game.Shot(account_kept ? "damaged-account-kept" : "damaged");
    game.Tap("OK");
    // number is raised here, after its other uses, because the set-aside copies are counted on:
    // the first round leaves .damaged-1, the second .damaged-2.
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}", file.string(), number++)));
    // The terms belong to the device, and stay wherever they can be read.
    EXPECT_EQ(save().Exists(save_policy_flg), file_readable);

    game.Tap("TapStart");
    if (!file_readable) game.Tap("同意する");
    if (!account_kept) {
      game.Tap("データ引き継ぎ");
      // Nothing was asked for the account with a secret of its own.
      EXPECT_EQ(game.server().store().Find(std::stoi(account))->device_hash, secret_hash);
      game.Tap("続ける");
    }
    game.WaitForScene(kMainScene);
    EXPECT_EQ(save().Load<std::string>(save_viewer_id), account);
    EXPECT_EQ(game.data().soul, 777);
  }
  EXPECT_EQ(game.link.Count("init_user"), 0);
}

TEST_F(BootJourney, ASaveThatALaterBuildWroteIsLeftAsItIsAndTheWindowSaysSo) {
  const std::filesystem::path file = game.settings.data_dir / Platform::kSaveFile;
  game.CreatePlayer();
  SaveStore(file).SaveEncoded(save_sort, LaterFormat(Archive::Encode(1)));
  const std::vector<std::string> rows = RowsOf(file);
  game.Launch();
  game.WaitFor("新しいバージョンのゲームで保存されています");
  game.Shot("written-later");
  EXPECT_FALSE(game.CanTap("TapStart"));
  game.Tap("終了");
  EXPECT_TRUE(game.engine().end_asked());
  // Killed first, so that a write at the end of the game would show in the rows as well.
  game.Kill();
  EXPECT_EQ(RowsOf(file), rows);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
  EXPECT_EQ(game.link.Count("get_user"), 0);
}

TEST_F(BootJourney, NoSecretGoesOutBeforeItIsOnTheDisk) {
  const std::filesystem::path file = game.settings.data_dir / Platform::kSaveFile;
  Driver old_device(2, game.world());
  // The second driver shares the world, and so the server, with game. Its account is linked to
  // game's social id, which is what lets the transfer find it.
  old_device.CreatePlayer([&](server::Player& player) {
    player.soul = 777;
    player.facebook_hash = game.server().store().links().Hash(game.device.social_user_id);
  });
  const std::string old_hash = old_device.Account().device_hash;
  struct Start {
    std::string_view name, choice, uri;
    std::string_view scene;
  };
  for (const auto& [name, choice, uri, scene] : {Start{"new", "はじめから", "init_user", kStoryScene},
                                                 Start{"take-over", "データ引き継ぎ", "req_transfer", kMainScene}}) {
    SCOPED_TRACE(name);
    // Makes game a new device for this round.
    std::filesystem::remove_all(game.settings.data_dir);
    AcceptTerms();
    // Refused from here on, as the accepted terms still had to be saved.
    save().RefuseWrites(true);
    game.Tap(choice);
    if (uri == "req_transfer") game.Tap("続ける");
    game.WaitFor("アカウントの鍵を保存できません");
    if (uri == "init_user") game.Shot("secret-unstored");
    EXPECT_EQ(game.link.Count(std::string(uri)), 0);
    // The device that holds the account goes on holding it.
    EXPECT_EQ(old_device.Account().device_hash, old_hash);

    save().RefuseWrites(false);
    game.Tap("リトライ");
    game.WaitForScene(scene);
    EXPECT_EQ(game.link.Count(std::string(uri)), 1);
    game.Kill();
    // Read from the file after the end of the game, so it shows what the disk holds, not what
    // memory did.
    EXPECT_EQ(game.Account().device_hash,
              server::SecretHash(SaveStore(file).Load<std::string>(save_device_secret).value()));
  }
}

TEST_F(BootJourney, ASaveThatCannotBeWrittenHoldsTheTitleUntilItCan) {
  const std::filesystem::path file = game.settings.data_dir / Platform::kSaveFile;
  // The save's place leads below a plain file, as on a volume that is not there: nothing can be written to it.
  const std::filesystem::path blocker = game.settings.data_dir / "blocker";
  std::filesystem::create_directories(game.settings.data_dir);
  std::ofstream(blocker) << "x";
  std::filesystem::create_symlink(blocker / Platform::kSaveFile, file);
  game.Launch();
  game.WaitFor("ゲームを始められません。");
  game.Shot("cannot-save");
  EXPECT_FALSE(game.CanTap("TapStart"));
  game.Tap("リトライ");
  game.WaitFor("ゲームを始められません。");

  // Removes the link itself, not its target, so the next attempt creates a plain save file in its
  // place.
  std::filesystem::remove(file);
  game.Tap("リトライ");
  game.Tap("TapStart");
  game.Tap("同意する");
  EXPECT_EQ(SaveStore(file).Load<int>(save_policy_flg), 1);
}

TEST_F(BootJourney, AFailedServerIsNotTakenForAPoorSignal) {
  game.CreatePlayer();
  game.Launch();
  game.link.FailNext("get_user", Fault::Failing);
  game.Tap("TapStart");
  ExpectPanel("サーバーで問題が起きています。", "server-failed");
  game.link.FailNext("get_user", Fault::Dropped);
  game.Tap("リトライ");
  ExpectPanel("電波の良いところで", "signal-lost");
  // Nor one that asks the device to come back later.
  game.link.FailNext("get_user", Fault::Busy);
  game.Tap("リトライ");
  ExpectPanel("サーバーで問題が起きています。", "server-busy");
  // No new fault is set, so this retry goes through.
  game.Tap("リトライ");
  game.WaitForScene(kMainScene);
}

TEST_F(BootJourney, AccountTransfer) {
  Driver old_device(2, game.world());
  old_device.CreatePlayer([](server::Player& player) { player.soul = 777; });
  // The quote and the backslash must come through requests and save unchanged, which the
  // comparison with save_facebook_id shows.
  game.device.social_user_id = R"(a"quoted\id)";

  AcceptTerms();
  game.Tap("データ引き継ぎ");
  game.PointOf("続ける");
  game.Shot("login");
  game.Tap("キャンセル");
  game.Tap("データ引き継ぎ");
  game.link.FailNext("get_version", Fault::Dropped);
  game.Tap("続ける");
  ExpectPanel("引き継ぎを開始できませんでした。", "check-failed");
  game.Tap("リトライ");
  ExpectPanel("データを引き継げませんでした。", "not-linked");

  // The link is made only now, so the retry succeeds where the same request found no account
  // before.
  old_device.ChangeAccount([this](server::Player& player) {
    player.facebook_hash = game.server().store().links().Hash(game.device.social_user_id);
  });
  game.Tap("リトライ");
  game.WaitForScene(kMainScene);
  EXPECT_EQ(game.data().soul, 777);
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::AllHintsShown);
  EXPECT_EQ(save().Load<std::string>(save_facebook_id), game.device.social_user_id);
  EXPECT_EQ(game.link.Count("init_user"), 0);

  // The account answers this device alone now, and the old one says so and leads on to a new start or a take-over.
  old_device.Launch();
  old_device.Tap("TapStart");
  old_device.WaitFor("この端末では、このアカウントで遊べなくなりました。");
  old_device.Shot("taken-over");
  old_device.Tap("OK");
  old_device.PointOf("データ引き継ぎ");
  old_device.Shot("taken-over-welcome");
  EXPECT_TRUE(old_device.CanTap("はじめから"));
  EXPECT_EQ(old_device.link.Count("get_user"), 1);
  const std::filesystem::path old_save = old_device.settings.data_dir / Platform::kSaveFile;
  // The old save is set aside rather than deleted, and still names the account that has moved.
  EXPECT_EQ(SaveStore(old_save.string() + ".damaged-1").Load<std::string>(save_viewer_id),
            std::to_string(game.Account().id));
  EXPECT_FALSE(old_device.services().platform.save.Exists(save_viewer_id));
  EXPECT_EQ(game.Account().soul, 777);
}

TEST_F(BootJourney, MaintenanceInPlayLeadsToTheTitleAndErrorsShowAgain) {
  StartNewGame();
  game.WaitFor("ヴォルモハウスへ。");
  game.server().SetMaintenance(true);
  game.TapThrough();
  game.WaitFor("メンテナンス中です。");
  game.Tap("OK");
  game.WaitForScene(kTitleScene);

  game.server().SetMaintenance(false);
  game.Tap("TapStart");
  game.WaitFor("ヴォルモハウスへ。");
  // The title starts the story over from its beginning.
  EXPECT_EQ(game.data().story_id, kFirstStory);
  // A second failure after the first panel was closed must raise a panel again.
  game.link.FailNext("gacha", Fault::Dropped);
  game.TapThrough();
  game.WaitFor("エラーが発生しました。");
}

}  // namespace
}  // namespace cd::test

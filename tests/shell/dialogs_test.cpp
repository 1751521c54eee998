/*
 * Drives the game's dialogs as a player would, by the texts and buttons on the screen, and checks
 * who gets the answer. One answer is awaited at a time: a later dialog takes it over from an
 * earlier one, whose callback then stays silent, as FAIL callbacks and counters prove. Only the
 * notice of a full disk stands outside this. Other tests carry a dialog across a change of scene,
 * cover it with the loading overlay or time its typing. The last ones load pages into a web view.
 */
#include "shell/message/typewriter.h"
#include "shell/web/web_view.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/loopback_server.h"

namespace cd::test {
namespace {

using ::testing::ElementsAre;
using Dialogs = ShellTest;

TEST_F(Dialogs, TheLastOpenerTakesTheAnswerAndTheEndOfATextAnswersNoQuestionAfterIt) {
  Load("charaicon");
  std::vector<DialogResult> answers;
  dialogs().ShowCharaDialog("vm", {"ようこそ、お客様。\n今宵も扉が開いております。"}, [] { FAIL(); });
  game.Wait(2);
  game.Shot("chara");
  dialogs().ShowDialog("確認", "よろしいですか？", "進む", "やめる", [&](DialogResult it) { answers.push_back(it); });
  // The answer belongs to the question alone. The text under it can still be read to its end, but
  // it has lost its callback, so neither FAIL nor a second answer follows.
  game.Tap("やめる");
  EXPECT_FALSE(game.Sees("よろしいですか？"));
  game.TapThrough();
  EXPECT_THAT(answers, ElementsAre(DialogResult::No));

  // A text's own end still answers it.
  bool read = false;
  dialogs().ShowCharaDialog("vm", {"ようこそ、お客様。"}, [&] { read = true; });
  game.TapThrough();
  EXPECT_TRUE(read);
}

// A failure told while a question is open must not be hidden behind it, with the question's buttons answering it.
TEST_F(Dialogs, TheDialogThatTakesTheAnswerStandsInFront) {
  int asked = 0;
  int told = 0;
  dialogs().Ask("再開", "前回のクエストを再開しますか？", [&] { ++asked; }, [&] { ++asked; });
  dialogs().ErrorDialog([&] { ++told; });
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("いいえ"));
  game.Tap("OK");
  EXPECT_EQ(told, 1);

  dialogs().ErrorDialog([&] { ++told; });
  dialogs().Ask("再開", "前回のクエストを再開しますか？", [&] { ++asked; }, [&] { ++asked; });
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("OK"));
  game.Tap("いいえ");
  // The first question lost its answer to the error, so this is the first count for asked; told
  // stays at 1, as the second error lost its answer in turn.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(dialogs().showing());

  // A text opened over a question takes the answer too, so the question waits behind it until it has been read.
  int read = 0;
  dialogs().Ask("再開", "前回のクエストを再開しますか？", [&] { ++asked; }, [&] { ++asked; });
  dialogs().ShowSystemDialog({"ようこそ、お客様。"}, [&] { ++read; });
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("いいえ"));
  game.TapThrough();
  EXPECT_EQ(read, 1);
  EXPECT_EQ(asked, 1);
}

TEST_F(Dialogs, TheNoticeOfAFullDiskAnswersNoneOfTheGamesDialogs) {
  constexpr std::string_view kNotice = "端末の空き容量が足りないため";
  save().RefuseWrites(true);
  save().Save(save_sort, 3);
  game.WaitFor(kNotice);

  // A question that comes up meanwhile is answered by its own buttons alone, and the notice comes back after it.
  std::vector<DialogResult> answers;
  dialogs().ShowDialog("確認", "よろしいですか？", "進む", "やめる", [&](DialogResult it) { answers.push_back(it); });
  game.Wait(0.1f);
  EXPECT_FALSE(game.Sees(kNotice));
  game.Tap("やめる");
  game.WaitFor(kNotice);
  game.Tap("OK");
  EXPECT_THAT(answers, ElementsAre(DialogResult::No));
  game.Wait(3);
  EXPECT_FALSE(game.Sees(kNotice));

  save().RefuseWrites(false);
  game.WaitUntil([this] { return !save().behind(); }, "the save on the disk");
  // A second store reads the file itself; the game's own could give the 3 from memory even if it
  // had never reached the disk.
  EXPECT_EQ(SaveStore(game.settings.data_dir / Platform::kSaveFile).Load<int>(save_sort), 3);
}

TEST_F(Dialogs, ALineTypesAtItsPaceAndOneTapAfterItShowsTheNext) {
  constexpr float kSecondsALetter = 0.05f;
  const std::vector<std::string> lines = {"概念は最大５枚まで持ち込むことができます。",
                                          "上部の枠のどれかを選択してください。"};
  bool ended = false;
  dialogs().ShowSystemDialog(lines, [&] { ended = true; });
  // 21 letters at 0.05 s take 1.05 s: after 0.84 s the line is not whole yet, and after 1.155 s it
  // is.
  const float typing = static_cast<float>(TypedLength(lines[0])) * kSecondsALetter;
  game.Wait(typing * 0.8f);
  EXPECT_FALSE(game.Sees(lines[0]));
  game.Wait(typing * 0.3f);
  EXPECT_TRUE(game.Sees(lines[0]));
  game.Tap("TapNext");
  EXPECT_FALSE(game.Sees(lines[0]));

  // A tap while it types shows the whole line, and the next one goes on.
  game.Tap("TapNext");
  EXPECT_TRUE(game.Sees(lines[1]));
  game.Tap("TapNext");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(game.Sees("SystemDialog"));
}

TEST_F(Dialogs, ACallbackMayOpenTheNextDialog) {
  game.data().free_gem = 12;
  bool ended = false;
  // Each callback opens the next dialog, so the controller must be done with the answered one
  // before it calls: closing afterwards would shut the new one. The text without lines at the end
  // has nothing to read and ends at once.
  dialogs().GemDialog(30, [&] {
    dialogs().ShowLongDialog("プレゼントボックス", "ソウル ×500\nスカルジェム ×5", "閉じる", "",
                             [&](DialogResult) { dialogs().ShowSystemDialog({}, [&] { ended = true; }); });
  });
  game.PointOf("キャンセル");
  EXPECT_TRUE(game.Sees("スカルジェムが18個足りません。"));
  game.Shot("gems");
  game.Tap("OK");
  game.PointOf("閉じる");
  game.Shot("long");
  game.Tap("閉じる");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(game.Sees("SystemDialog"));
}

TEST_F(Dialogs, ACallbackEndsWithItsScene) {
  // The callback may point at things of the scene that is left, so it goes with that scene, while
  // the dialog stays and its button still closes it.
  dialogs().ErrorDialog([] { FAIL(); });
  dialogs().GoScene(kMainScene);
  game.WaitForScene(kMainScene);
  game.Tap("OK");
  EXPECT_FALSE(game.Sees("エラー"));
}

TEST_F(Dialogs, ARefusalLeadsToTheTitleEvenFromALaterScene) {
  game.server().SetMaintenance(true);
  dialogs().Start([this]() -> Routine {
    co_await dialogs().PlayerInfoLoad();
    // Without a callback, the dialog tells why the server refused, and its button leads to the
    // title although another scene has come up since.
    dialogs().ErrorDialog();
    dialogs().GoScene(kGachaScene);
  });
  game.WaitForScene(kGachaScene);
  EXPECT_TRUE(game.Sees("メンテナンス中です。"));
  game.Tap("OK");
  game.WaitForScene(kTitleScene);
  EXPECT_FALSE(dialogs().app_finish);
}

TEST_F(Dialogs, EveryFailureTellsADeviceThatNoLongerHoldsItsAccountSoUntilItIsAtTheTitle) {
  constexpr std::string_view kLost = "このアカウントで遊べなくなりました";
  dialogs().account_lost = true;
  dialogs().ErrorDialog([] { FAIL(); });
  game.WaitFor(kLost);
  // A dialog that covers it takes its answer; the next failure tells it again.
  dialogs().Tell("確認", "よろしいですか？");
  game.Tap("OK");
  EXPECT_FALSE(game.Sees(kLost));
  dialogs().ErrorDialog([] { FAIL(); });
  game.WaitFor(kLost);
  EXPECT_FALSE(game.Sees("エラーが発生しました。"));
  game.Tap("OK");
  game.WaitForScene(kTitleScene);
}

TEST_F(Dialogs, TheOverlayCoversDialogsAndObeysItsLock) {
  dialogs().Tell("確認", "待っています。");
  dialogs().NowLoading(true);
  dialogs().NowLoadingGage(true);
  dialogs().NowLoadingGageCount(3, 12);
  dialogs().NowLoadingGagePercent(0.4f);
  dialogs().loading_on = true;
  // loading_on makes this call do nothing, so the overlay stays up over the OK; another call, made
  // once the lock is off, lowers it.
  dialogs().NowLoading(false);
  game.Wait(1);
  game.Shot("overlay");
  EXPECT_TRUE(game.Sees("3/12"));
  EXPECT_FALSE(game.CanTap("OK"));
  dialogs().loading_on = false;
  dialogs().NowLoading(false);
  EXPECT_TRUE(game.CanTap("OK"));
}

TEST_F(Dialogs, ALoginThatComesToNothingIsExplained) {
  for (const char* raw : {"", "<html>", "{}", R"({"user_id": 5})"}) {
    EXPECT_FALSE(ReadLoginUser(LoginResult{.raw_result = raw})) << raw;
  }
  game.services().facebook.Init([](const std::string&) { FAIL(); });
  game.Tap("キャンセル");
  game.WaitFor("キャンセルされました。");
}

TEST_F(Dialogs, TheWebViewShowsAPageOrSaysThatItCannot) {
  const Modal modal = AddModal(AddCanvas(scene(), "News", theme::kDialogDepth), "News", {500, 800}, "お知らせ");
  modal.root.SetActive(true);
  auto& view = AddGroup(modal.panel, "Page", {20, 84, -20, -24}).Add<WebView>(game.services().platform);
  view.Load(game.settings.news_url + "/missing");
  game.WaitFor("読み込めませんでした");
  // The same view is used again, so the notice of the failed page must go when a good one comes.
  view.Load(game.settings.news_url);
  game.WaitFor("・");
  EXPECT_FALSE(game.Sees("読み込めませんでした"));
  game.Wait(1);
  game.Shot("news");
}

// A reply far longer than any news is no page to read: its parse alone would hold the view for seconds.
TEST_F(Dialogs, TheWebViewReadsNoReplyTooLongForAPage) {
  // One paragraph is 1007 bytes, so the long page has over 604,000 and the short one little more
  // than 1,000. The two differ in nothing else, so only the length can explain the refusal.
  const std::string paragraph = "<p>" + std::string(1000, 'x') + "</p>";
  const test::LoopbackServer pages([&](httplib::Server& routes) {
    for (const auto& [path, count] : {std::pair{"/news/short", 1}, {"/news/long", 600}}) {
      // The handler runs after the loop has ended, so it takes count by value; paragraph is
      // declared before the server and outlives it.
      routes.Get(path, [&paragraph, count](const auto&, auto& reply) {
        std::string page = "<h1>お知らせ</h1>";
        for (int i = 0; i < count; ++i) page += paragraph;
        reply.set_content(page, "text/html");
      });
    }
  });
  const Modal modal = AddModal(AddCanvas(scene(), "News", theme::kDialogDepth), "News", {500, 800}, "お知らせ");
  modal.root.SetActive(true);
  auto& view = AddGroup(modal.panel, "Page", {20, 84, -20, -24}).Add<WebView>(game.services().platform);
  view.Load(pages.url() + "/news/long");
  game.WaitFor("読み込めませんでした");
  view.Load(pages.url() + "/news/short");
  game.WaitFor("xxxx");
  EXPECT_FALSE(game.Sees("読み込めませんでした"));
  // Before the server, which would wait for the game's open connection.
  game.Quit();
}

}  // namespace
}  // namespace cd::test

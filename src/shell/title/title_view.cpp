// The title's picture and its panels.
#include "shell/title/title_controller.h"
#include "ui/motion.h"

namespace cd {
namespace {

// A raw literal keeps line breaks and color tags exactly as typed, so wrapping a long line here
// would change the text on the screen.
constexpr char kTerms[] = R"(本ゲームをお楽しみいただく前に、以下の内容をご確認ください。

<color=#e9c46f>第1条（プレイデータ）</color>
プレイデータはゲームサーバーに保存されます。この端末だけが持つ鍵で守られているため、ユーザーIDを知られても他人が遊ぶことはできません。

<color=#e9c46f>第2条（ゲーム内通貨）</color>
スカルジェムおよびソウルはゲーム内でのみ使用でき、現実の通貨との交換や購入はできません。

<color=#e9c46f>第3条（データの引き継ぎ）</color>
アカウント連携を行っていない場合、端末のデータを削除するとプレイデータを引き継ぐことはできません。

<color=#e9c46f>第4条（送信される情報）</color>
ゲームの進行に必要な情報と、端末ごとに作られる識別子をゲームサーバーに送信します。

<color=#e9c46f>第5条（その他）</color>
本ゲームはフィクションです。夜更かしはほどほどに。)";

// One row describes one panel. `act` takes the controller as an argument, so a row can name a
// member function, const or not, without binding an object.
struct Notice {
  TitlePanel panel;
  Icon icon;
  const char* title;
  const char* message;
  const char* action;
  std::function<void(TitleController&)> act;
};

// Files the modal's root in `panels` and returns the message label for callers that change the
// words later. A second notice with the same `panel` would replace the first one's pointer.
Text& AddNotice(Node& screen, TitleController& title, const Notice& notice, std::map<TitlePanel, Node*>& panels) {
  const Modal modal = AddModal(screen, "Notice", {468, 380}, notice.title);
  panels[notice.panel] = &modal.root;
  AddIcon(modal.panel, {204, 86, 60, 60}, notice.icon);
  AddButton(modal.panel, {32, 294, 192, 56}, "戻る", [&title] { title.Show(std::nullopt); },
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});
  // The action is copied into the handler because the row is a local or a temporary, gone before
  // anyone taps; the controller is held by reference and must outlive the button.
  AddButton(modal.panel, {244, 294, 192, 56}, notice.action, [&title, act = notice.act] { act(title); });
  return AddLabel(modal.panel, {26, 154, -26, 124}, notice.message);
}

// Closing the modal leads back to the title without consent; the button is the one way from here
// to `PolicyCheck`.
Node& AddTerms(Node& screen, TitleController& title) {
  const Modal modal = AddModal(screen, "Terms", {484, 720}, "利用規約", [&title] { title.Show(std::nullopt); });
  AddPanel(modal.panel, {22, 84, -22, 532}, PanelStyle::Inset);
  AddScrollText(modal.panel, {28, 90, -32, 520}, kTerms);
  AddButton(modal.panel, {112, 634, 260, 56}, "同意する", [&title] { title.PolicyCheck(); });
  return modal.root;
}

Node& AddNewOrTransfer(Node& screen, TitleController& title) {
  const Modal modal = AddModal(screen, "NewOrTransfer", {440, 350}, "ようこそ", [&title] { title.Show(std::nullopt); });
  AddButton(modal.panel, {50, 100, 340, 72}, "はじめから", [&title] { title.FirstCheck(); }, {.icon = Icon::Key});
  AddButton(modal.panel, {50, 192, 340, 60}, "データ引き継ぎ", [&title] { title.Datalinkage(); },
            {.style = ButtonStyle::Secondary, .icon = Icon::Link});
  AddLabel(modal.panel, {30, 264, -30, 56}, "アカウント連携済みのデータを\nこの端末に引き継げます。",
           {.size = theme::kSmall, .color = theme::kMutedText});
  return modal.root;
}

void AddPictureOfTheMansion(Node& screen, Services& services) {
  AssetManager& assets = services.assets;
  AddBackdrop(screen, "Backdrop", assets.GetBuiltInSprite("bg_title"));
  // The fixed seed gives the stars the same places each time the title is built. Another draw
  // inside the loop would shift the stars after it.
  Random sky(7);
  for (int i = 0; i < 14; ++i) {
    const float size = sky.Float(12, 28);
    Image& star =
        AddPicture(screen, {sky.Float(10, 510), sky.Float(10, 720), size, size}, assets.GetBuiltInSprite("sparkle"));
    star.color = theme::kPaleGold.WithAlpha(0.8f);
    star.node().Add<Bob>(Vec2(sky.Float(-14, 14), sky.Float(10, 30)), sky.Float(4, 8));
  }
  AddPicture(screen, {20, 70, 500, 300}, assets.GetBuiltInSprite("logo")).node().Add<Bob>(Vec2(0, 6), 5.0f);
  AddLabel(screen, {16, 912, 220, 32}, "Version " + services.platform.device.AppVersion(),
           {.size = theme::kSmall, .align = Align::Left, .color = theme::kMutedText, .outlined = true});
}

}  // namespace

// Builds the panels up front, so that `Show` has nodes to choose from. The returned view owns none
// of them: its references and pointers lead into the canvas and hold only as long as that does.
TitleView BuildTitleView(Services& services, TitleController& title) {
  Node& screen = AddCanvas(title, "Title");
  AddPictureOfTheMansion(screen, services);

  Node& idle = AddGroup(screen, "Idle");
  AddTapArea(idle, {}, "TapStart", [&title] { title.TapStart(); });
  AddHeading(idle, {0, 790, 0, 50}, "Tap to Start", 34).node().Add<Flashing>(0.6f);
  AddButton(idle, {336, 900, 190, 46}, "キャッシュ削除", [&title] { title.CacheClean(); },
            {.style = ButtonStyle::Quiet, .icon = Icon::Broom});

  std::map<TitlePanel, Node*> panels;
  // Takes the same place as the tap heading, so the words change where they stand.
  panels[TitlePanel::Busy] = &AddHeading(screen, {0, 790, 0, 50}, "Connecting…", 26).node().Add<Flashing>(0.6f).node();
  panels[TitlePanel::Terms] = &AddTerms(screen, title);
  panels[TitlePanel::NewOrTransfer] = &AddNewOrTransfer(screen, title);

  using enum TitlePanel;
  using Title = TitleController;
  // The labels of these three go back to the caller together with their wording, so a changed
  // message can be restored; the labels of the other rows are not kept.
  constexpr TitlePanel kExchangeFailures[] = {Error, TransferCheckError, ConnectionError};
  // Each retry re-enters the flow at the step its failure belongs to: a connection error at the
  // maintenance check, a failed transfer at the linkage, a failed download at `FirstCheck`.
  const Notice notices[] = {
      {Error, Icon::Alert, "エラー", "プレイデータを読み込めませんでした。\n電波の良いところでやり直してください。",
       "リトライ", &Title::FirstCheckSet},
      {VersionUp, Icon::Download, "バージョンアップ", "新しいアプリバージョンが\n公開されています。", "ストアへ",
       &Title::GoStore},
      {TransferCheckError, Icon::Offline, "通信エラー",
       "引き継ぎを開始できませんでした。\n電波の良いところでやり直してください。", "リトライ", &Title::Facebooklinkage},
      {ConnectionError, Icon::Offline, "通信エラー",
       "サーバーに接続できませんでした。\n電波の良いところでやり直してください。", "リトライ",
       &Title::MaintenanceCkeckStart},
      {Maintenance, Icon::Wrench, "メンテナンス", "ただいまメンテナンス中です。\nしばらくお待ちください。", "リトライ",
       &Title::MaintenanceCkeckStart},
      {TransferFailed, Icon::Link, "データ引き継ぎ", "データを引き継げませんでした。\nアカウント連携をご確認ください。",
       "リトライ", &Title::Facebooklinkage},
      {DownloadError, Icon::Download, "ダウンロード",
       "ダウンロードに失敗しました。\n電波の良いところでやり直してください。", "リトライ", &Title::FirstCheck},
  };
  std::map<TitlePanel, std::pair<Text*, std::string>> exchange_failures;
  for (const Notice& notice : notices) {
    Text& message = AddNotice(screen, title, notice, panels);
    if (std::ranges::find(kExchangeFailures, notice.panel) != std::end(kExchangeFailures))
      exchange_failures[notice.panel] = {&message, notice.message};
  }
  // Stands outside the table because its label has a field of its own. The message is empty here,
  // so the text must be set before this panel is shown.
  Text& low_storage =
      AddNotice(screen, title, {LowStorage, Icon::Box, "空き容量", "", "リトライ", &Title::FirstCheck}, panels);

  // Starts hidden and is not in `panels`, so switching through that map does not reach it;
  // `progress.panel` does.
  Node& progress = AddPanel(screen, {30, 770, 480, 100}, PanelStyle::Card, "Download");
  progress.SetActive(false);
  AddLabel(progress, {20, 14, 300, 32}, Glyph(Icon::Download) + " データをダウンロード中",
           {.size = 18, .align = Align::Left});
  return {idle,
          std::move(panels),
          low_storage,
          std::move(exchange_failures),
          {.panel = progress,
           .count = AddLabel(progress, {360, 14, -20, 32}, {}, {.size = 18, .align = Align::Right}),
           .load_text = AddLabel(progress, {396, 52, -20, 30}, {}, {.font = Font::Bold, .align = Align::Right}),
           .gage = AddGauge(progress, {20, 57, 370, 20}, theme::kGold)}};
}

}  // namespace cd

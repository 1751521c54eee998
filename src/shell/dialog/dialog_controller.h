// The dialog service: modal dialogs, the loading overlay, scene changes, and the exchanges with the server.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/server_client.h"
#include "shell/dialog/dialog_view.h"

namespace cd {

class SoundManager;

/// What a failed exchange says when the server itself failed, and not the way to it.
inline constexpr char kServerFailedText[] = "サーバーで問題が起きています。\nしばらくしてからやり直してください。";

/// Where a loaded figure is put.
struct FigurePlacement {
  int layer = 0;
  Vec3 scale{1.0f};
  Vec3 angles{0.0f};
  Vec3 pos{0.0f};
};

/// All dialogs share one pending callback: the last to open takes the answer, which a button gives, or the end of a
/// typed text when the callback is a typed dialog's own. A callback is dropped when the scene that opened its dialog
/// has gone.
class DialogController : public ServerClient {
 public:
  using Callback = std::function<void(DialogResult)>;

  DialogController(Data& data, Platform& platform, AssetManager& assets, SoundManager& sound);
  void OnCreated() override;

  /// With an empty `cancel` there is one button.
  void ShowDialog(std::string title, std::string mess, std::string ok, std::string cancel, Callback cb);
  /// Shows nothing unless `cancel` is empty.
  void ShowLongDialog(std::string title, std::string mess, std::string ok, const std::string& cancel, Callback cb);
  /// "OK", and then `then`.
  void Tell(std::string title, std::string mess, Action then = {});
  /// A one-button notice of the service's own, which no answer to the game's dialogs may take: a dialog that opens
  /// while it is up puts it away, and `then` follows only its own button.
  void Notify(std::string title, std::string mess, Action then);
  /// "はい" and "いいえ".
  void Ask(std::string title, std::string mess, Action yes, Action no = {});
  void ShowCharaDialog(const std::string& chara, const std::vector<std::string>& mess, Action then = {});
  /// A `raised` one leaves the bottom of the screen in view, for when it speaks of what is there.
  void ShowSystemDialog(const std::vector<std::string>& mess, Action then = {}, bool raised = false) {
    ShowSystemDialogAt(raised ? kRaisedTalkTop : kTalkTop, mess, std::move(then));
  }
  /// With its box from `top` down, for a screen that must keep things both above and below it in view.
  void ShowSystemDialogAt(float top, const std::vector<std::string>& mess, Action then = {});
  /// The shared report of a failed exchange. It stays away while a refusal is on screen, and tells a device that no
  /// longer holds its account so instead.
  void ErrorDialog(Action then = {});
  void GemDialog(std::int64_t cost, Action cb = {});

  /// Whether a dialog of any kind is on screen.
  bool showing() const;

  void ResultGet(DialogResult result);
  void CompleteWait();

  /// A switch, which does nothing while `loading_on` is set. Requests that show it keep it on until the last has ended.
  void NowLoading(bool on) override;
  bool loading() const { return view_->overlay.active(); }
  void NowLoadingGage(bool on) { view_->gauge_panel.SetActive(on); }
  void NowLoadingGagePercent(float per) { view_->gage.fill_amount = per; }
  void NowLoadingGageCount(int i, int max);
  void ClearNowLoadingGageCount() { view_->gage_txt.SetText({}); }
  /// Loads the bundles one by one under the overlay and the gauge, and takes the gauge away again.
  Routine LoadUnderGauge(std::vector<std::string> bundles, bool counted = false);

  /// Leaves the overlay up; the new scene hides it when it is ready.
  void GoScene(std::string name) { Start(GoSceneLoad(std::move(name))); }
  Routine GoSceneLoad(std::string name);

  /// Loads a model under the overlay and puts it under `parent`. Null when either is missing.
  Task<Node*> CharacterLoad(std::string bundle_name, Handle<Node> parent, FigurePlacement placement,
                            std::string asset_name = {});

  std::int64_t AvailableStorageMB() const;
  int GetVersion() const { return platform_.device.OsLevel(); }

  void OnPause() override { data_.DataSave(); }
  void OnQuit() override { data_.DataSave(); }

  bool loading_on = false;

 private:
  void ShowRefusal(const std::string& title, const std::string& message) override;
  /// What may answer the pending callback besides any button.
  enum class Answerer { Buttons, Typing };
  void Expect(Callback cb, Answerer answerer);
  void Answer(DialogResult result);

  Data& data_;
  Platform& platform_;
  AssetManager& assets_;
  SoundManager& sound_;
  std::optional<DialogView> view_;
  Callback dialog_callback_;
  Answerer answerer_ = Answerer::Buttons;
  /// Its end cancels the callback: the asking scene, or this service for a dialog of its own.
  Handle<Node> callback_owner_;
  bool notice_ = false;  ///< The one-button panel holds a notice from `Notify`.
};

}  // namespace cd

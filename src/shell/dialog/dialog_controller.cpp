#include "shell/dialog/dialog_controller.h"

#include "data/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/scene_names.h"
#include "shell/sound/sound_manager.h"

namespace cd {
namespace {

constexpr int kFirstLevelWithStorageQuery = 19;
constexpr std::int64_t kAssumedFreeMegabytes = 10000;

DialogController::Callback Either(Action yes, Action no = {}) {
  return [yes = std::move(yes), no = std::move(no)](DialogResult result) {
    if (const Action& action = result == DialogResult::Yes ? yes : no) action();
  };
}

// The dialog that opened last takes the answer, so it stands in front of any still open.
void Raise(Node& root) {
  root.SetSiblingIndex(root.parent()->child_count() - 1);
  root.SetActive(true);
}

void Open(const ButtonDialogView& view, std::string title, std::string mess, std::string ok) {
  view.title.SetText(std::move(title));
  view.message.SetText(std::move(mess));
  view.ok.label()->SetText(std::move(ok));
  if (view.picture) view.picture->sprite = nullptr;
  Raise(view.root);
}

}  // namespace

DialogController::DialogController(Data& data, Platform& platform, AssetManager& assets, SoundManager& sound)
    : ServerClient(data, platform), data_(data), platform_(platform), assets_(assets), sound_(sound) {}

void DialogController::OnCreated() {
  view_.emplace(BuildDialogView(node(), assets_, [this](DialogResult result) { ResultGet(result); }));
  view_->chara.message.CompleteWait = view_->system.message.CompleteWait = [this] { CompleteWait(); };
  assets_.on_gauge_progress = [this](float progress) { NowLoadingGagePercent(progress); };
}

void DialogController::ShowDialog(std::string title, std::string mess, std::string ok, std::string cancel,
                                  Callback cb) {
  Expect(std::move(cb), Answerer::Buttons);
  Open(cancel.empty() ? view_->one_button : view_->two_buttons, std::move(title), std::move(mess), std::move(ok));
  if (!cancel.empty()) view_->two_buttons.cancel->label()->SetText(std::move(cancel));
}

void DialogController::ShowLongDialog(std::string title, std::string mess, std::string ok, const std::string& cancel,
                                      Callback cb) {
  Expect(std::move(cb), Answerer::Buttons);
  if (!cancel.empty()) return;
  Open(view_->long_text, std::move(title), std::move(mess), std::move(ok));
  view_->long_text.root.GetInChildren<ScrollView>()->ScrollToStart();
}

void DialogController::Tell(std::string title, std::string mess, Action then) {
  ShowDialog(std::move(title), std::move(mess), "OK", "", Either(std::move(then)));
}

void DialogController::Notify(std::string title, std::string mess, Action then) {
  Tell(std::move(title), std::move(mess), std::move(then));
  notice_ = true;
  callback_owner_ = node();
}

void DialogController::Ask(std::string title, std::string mess, Action yes, Action no) {
  ShowDialog(std::move(title), std::move(mess), "はい", "いいえ", Either(std::move(yes), std::move(no)));
}

void DialogController::ShowCharaDialog(const std::string& chara, const std::vector<std::string>& mess, Action then) {
  Expect(Either(std::move(then)), Answerer::Typing);
  Raise(view_->chara.root);
  view_->chara.icon->sprite = assets_.GetSpriteFromBundle("charaicon", chara);
  view_->chara.box.SetSpeaker(get_chara_name_id(chara == "td" ? "td1" : chara));
  view_->chara.message.MessageStartList(mess);
}

void DialogController::ShowSystemDialogAt(float top, const std::vector<std::string>& mess, Action then) {
  Expect(Either(std::move(then)), Answerer::Typing);
  view_->system.PlaceAt(top);
  Raise(view_->system.root);
  view_->system.message.MessageStartList(mess);
}

void DialogController::ErrorDialog(Action then) {
  // No retry can mend a device that no longer holds its account. Each failure says so until the player has been led
  // to the title, also after a dialog of the screen's own has covered the first word of it.
  if (account_lost) {
    app_finish = true;
    return TellAccountLost();
  }
  if (app_finish) return;
  Tell("エラーが発生しました。", server_failed() ? kServerFailedText : "電波の良いところでやり直してください。",
       std::move(then));
}

void DialogController::GemDialog(std::int64_t cost, Action cb) {
  ShowDialog("スカルジェム", fmt::format("スカルジェムが{}個足りません。", cost - data_.get_all_gem()), "OK",
             "キャンセル", Either(std::move(cb)));
  view_->two_buttons.picture->sprite = assets_.GetBuiltInSprite("gem");
}

void DialogController::ShowRefusal(const std::string& title, const std::string& message) {
  Tell(title, message, [this] {
    loading_on = false;
    GoScene(kTitleScene);
  });
  // The way back to the title must work even when the sender goes on to another scene.
  callback_owner_ = node();
}

bool DialogController::showing() const {
  return view_->one_button.root.active() || view_->two_buttons.root.active() || view_->long_text.root.active() ||
         view_->chara.root.active() || view_->system.root.active();
}

void DialogController::ResultGet(DialogResult result) {
  sound_.PlaySE(result == DialogResult::Yes ? Se::Decide : Se::Cancel);
  for (const ButtonDialogView* view : {&view_->one_button, &view_->two_buttons, &view_->long_text})
    view->root.SetActive(false);
  notice_ = false;
  Answer(result);
}

void DialogController::CompleteWait() {
  view_->chara.root.SetActive(false);
  view_->system.root.SetActive(false);
  // The end of a text that was read is no answer to a question opened after it: that waits for its own buttons, and
  // may have had them already.
  if (answerer_ == Answerer::Typing) Answer(DialogResult::Yes);
}

void DialogController::Expect(Callback cb, Answerer answerer) {
  // Its button would answer the dialog that opens now in its stead.
  if (std::exchange(notice_, false)) view_->one_button.root.SetActive(false);
  dialog_callback_ = std::move(cb);
  answerer_ = answerer;
  callback_owner_ = engine().scene();
}

void DialogController::Answer(DialogResult result) {
  // A copy, since it may well open the next dialog.
  const Callback callback = dialog_callback_;
  if (callback && callback_owner_) callback(result);
}

void DialogController::NowLoading(bool on) {
  // Without the overlay a tab could be tapped, and the answer to a request that has been paid for thrown away.
  if (!loading_on) view_->overlay.SetActive(on || overlay_held());
}

void DialogController::NowLoadingGageCount(int i, int max) { view_->gage_txt.SetText(fmt::format("{}/{}", i, max)); }

Routine DialogController::LoadUnderGauge(std::vector<std::string> bundles, bool counted) {
  NowLoading(true);
  NowLoadingGagePercent(0);
  NowLoadingGage(true);
  const ScopeExit hide_gauge([this] {
    NowLoadingGage(false);
    ClearNowLoadingGageCount();
  });
  for (int number = 0; const std::string& bundle : bundles) {
    if (counted) NowLoadingGageCount(++number, static_cast<int>(bundles.size()));
    co_await assets_.Load(bundle, BundleLoadMode::Gauge);
  }
}

Routine DialogController::GoSceneLoad(std::string name) {
  NowLoading(true);
  const std::shared_ptr<SceneLoad> load = engine().LoadScene(std::move(name));
  load->allow_activation = false;
  // A later change takes this one's place, and the engine then lets go of it.
  co_await Until([&load] { return load->progress >= SceneLoad::kReady || load.use_count() == 1; });
  load->allow_activation = true;
}

Task<Node*> DialogController::CharacterLoad(std::string bundle_name, Handle<Node> parent, FigurePlacement placement,
                                            std::string asset_name) {
  NowLoading(true);
  const ScopeExit hide_overlay([this] { NowLoading(false); });
  co_await assets_.Load(bundle_name);
  Node* model =
      parent ? assets_.Instantiate(bundle_name, asset_name.empty() ? bundle_name : asset_name, *parent) : nullptr;
  if (!model) co_return nullptr;
  SetLayer(*model, placement.layer);
  model->SetLocalScale(placement.scale);
  model->SetLocalEuler(placement.angles);
  model->SetLocalPosition(placement.pos);
  co_return model;
}

std::int64_t DialogController::AvailableStorageMB() const {
  return GetVersion() < kFirstLevelWithStorageQuery ? kAssumedFreeMegabytes : platform_.device.FreeMegabytes();
}

}  // namespace cd

#include "shell/title/title_controller.h"

#include "data/player_replies.h"
#include "engine/ui/warm_up.h"
#include "shell/scenes.h"
#include "shell/story/story_numbers.h"

namespace cd {
namespace {

constexpr std::int64_t kNeededMegabytes = 150;

class StartController : public Component {
 public:
  explicit StartController(const Device& device) : device_(device) {}
  void OnStart() override { Start(GoScene(kTitleScene)); }

 private:
  Routine GoScene(const char* name) {
    co_await Until([this] { return !device_.ShowingSplash(); });
    engine().LoadScene(name);
  }

  const Device& device_;
};

std::optional<std::string> ReadViewerId(const Reply& reply) {
  int id = 0;
  return TryRead(reply, [&](const JsonTree& json) { id = json["viewerId"].Int(); }) ? std::optional(std::to_string(id))
                                                                                    : std::nullopt;
}

}  // namespace

void BuildStartScene(Services& services, Node& root) {
  root.Add<StartController>(services.platform.device);
  // Behind the splash, so that no later frame waits for it.
  AddWarmUp(root);
}

void BuildTitleScene(Services& services, Node& root) {
  root.AddChild("TitleController").Add<TitleController>(services);
}

void TitleController::OnCreated() {
  view_.emplace(BuildTitleView(services_, *this));
  abl_ = &node().AddChild("AssetBundleLoad").Add<AssetBundleLoad>(services_, view_->progress);
  Show(std::nullopt);
}

void TitleController::OnStart() {
  DialogController& dialogs = services_.dialogs;
  services_.platform.device.KeepScreenAwake();
  // Whatever sent the player back here is over.
  dialogs.StopLoad();
  dialogs.app_finish = dialogs.loading_on = false;
  dialogs.NowLoading(false);
  services_.sound.StopBGM();
  services_.data.fromscene = FromScene::Title;
  CheckSave();
}

void TitleController::CheckSave() {
  DialogController& dialogs = services_.dialogs;
  // What this window played would be lost to the save of the other, so it goes no further.
  if (services_.platform.folder_lock.taken_elsewhere()) {
    return dialogs.ShowDialog("起動できません",
                              "このデータフォルダでは、\nゲームがすでに起動しています。\n"
                              "起動中のウィンドウで遊んでください。",
                              "終了", "", [this](DialogResult) { engine().AskToEnd(); });
  }
  SaveStore& save = services_.platform.save;
  const bool opened = save.Reopen();
  // Its account may live nowhere else: the file stays as it is for the build that wrote it.
  if (save.written_later()) {
    return dialogs.ShowDialog("起動できません",
                              "このデータは、新しいバージョンのゲームで保存されています。\n"
                              "新しいバージョンのゲームで遊んでください。",
                              "終了", "", [this](DialogResult) { engine().AskToEnd(); });
  }
  const bool lost = dialogs.account_lost;
  const bool damaged = !lost && services_.data.IdentityUnreadable();
  const bool account_kept = damaged && services_.data.AccountReadable();
  if (!opened || ((lost || damaged) && !SetSaveAside(account_kept))) {
    return dialogs.ShowDialog("保存できません",
                              "端末の空き容量が足りないか、保存先に書き込めないため、ゲームを始められません。"
                              "\n確かめてからリトライしてください。",
                              "リトライ", "", [this](DialogResult) { CheckSave(); });
  }
  // What a closed or set-aside save held is not what is saved now.
  services_.sound.ReadVolumes();
  if (!save.Exists(save_sort)) save.Save(save_sort, 0);
  if (save.TakeSetAside() && !lost) {
    dialogs.Tell("セーブデータ", account_kept
                                     ? "この端末のセーブデータの一部を読み込めなかったため、別に保管しました。\n"
                                       "アカウントはそのまま続けて遊べます。"
                                     : "この端末のセーブデータを読み込めなかったため、別に保管しました。\n"
                                       "連携済みのアカウントは\n「データ引き継ぎ」で引き継げます。");
  }
  if (lost) {
    // The player has been told, and is led on to the choice of a new start or a take-over.
    dialogs.account_lost = false;
    MaintenanceCkeckStart();
  }
}

bool TitleController::SetSaveAside(bool account_kept) {
  SaveStore& save = services_.platform.save;
  // What belongs to the device rather than to the account goes on: the terms, the volumes, the downloads.
  std::vector<std::string_view> kept = {save_policy_flg, save_bgm,        save_voice,         save_se,
                                        save_sort,       save_abload_flg, save_concept_loaded};
  std::vector<std::string> bundle_keys;
  for (const char* name : AssetBundleLoad::bundleName) bundle_keys.push_back(BundleHashKey(name));
  kept.insert(kept.end(), bundle_keys.begin(), bundle_keys.end());
  if (account_kept) kept.insert(kept.end(), {save_viewer_id, save_device_secret, save_facebook_id, save_first_flg});
  // A registration that cannot be read is taken for a finished one, as after a take-over. It is written with the
  // account: a kept account without it would be taken for an unregistered device, which draws a new secret.
  std::vector<SaveStore::Encoded> added;
  if (account_kept && !save.Exists(save_first_flg)) {
    added.emplace_back(save_first_flg, Archive::Encode(TutorialStep::AllHintsShown));
  }
  return save.SetAside(kept, added);
}

void TitleController::Show(std::optional<TitlePanel> panel) {
  if (const auto failure = panel ? view_->exchange_failures.find(*panel) : view_->exchange_failures.end();
      failure != view_->exchange_failures.end()) {
    const auto& [message, signal] = failure->second;
    message->SetText(services_.dialogs.server_failed() ? kServerFailedText : signal);
  }
  view_->idle.SetActive(!panel);
  for (const auto& [which, object] : view_->titleobjs) object->SetActive(which == panel);
}

bool TitleController::Passed(CheckResult result, TitlePanel refused, TitlePanel failed) {
  if (result != CheckResult::Passed) Show(result == CheckResult::Refused ? refused : failed);
  return result == CheckResult::Passed;
}

void TitleController::TapStart() {
  services_.sound.PlaySE(Se::Start);
  services_.platform.save.Exists(save_policy_flg) ? MaintenanceCkeckStart() : Show(TitlePanel::Terms);
}

void TitleController::PolicyCheck() {
  services_.platform.save.Save(save_policy_flg, 1);
  MaintenanceCkeckStart();
}

void TitleController::MaintenanceCkeckStart() {
  Show(TitlePanel::Busy);
  Start(MaintenanceCheck());
}

Routine TitleController::MaintenanceCheck() {
  DialogController& dialogs = services_.dialogs;
  if (!Passed(co_await dialogs.CheckMaintenance(), TitlePanel::Maintenance, TitlePanel::ConnectionError)) co_return;
  if (!Passed(co_await dialogs.CheckVersion(), TitlePanel::VersionUp, TitlePanel::ConnectionError)) co_return;
  services_.platform.save.Exists(save_first_flg) ? FirstCheck() : Show(TitlePanel::NewOrTransfer);
}

void TitleController::Datalinkage() {
  services_.facebook.Init([this](const std::string& id) { FacebookSet(id); }, FacebookComponent::OnCancel::StaySilent);
}

void TitleController::FacebookSet(const std::string& id) {
  facebook_id_ = id;
  Facebooklinkage();
}

void TitleController::Facebooklinkage() {
  Show(TitlePanel::Busy);
  Start(ReqTransfer());
}

Routine TitleController::ReqTransfer() {
  const Requests& requests = services_.data.requests;
  CheckResult version = CheckResult::Failed;
  const auto read_version = [&](const JsonTree& json) {
    version = requests.VersionEqual(json["version"].Text()) ? CheckResult::Passed : CheckResult::Refused;
  };
  std::ignore = TryRead(co_await services_.dialogs.Exchange(requests.get_version()), read_version);
  if (!Passed(version, TitlePanel::VersionUp, TitlePanel::TransferCheckError)) co_return;

  HttpRequest transfer = requests.req_transfer(facebook_id_);
  // The take-over ends the device that held the account, so it waits until the new secret is on the disk.
  if (!SecretStored([this] { Facebooklinkage(); })) co_return;
  const auto viewer_id = ReadViewerId(co_await services_.dialogs.Exchange(std::move(transfer)));
  if (!viewer_id) co_return Show(TitlePanel::TransferFailed);
  SaveStore& save = services_.platform.save;
  // The account taken over lives only here now: a power cut must not take it back.
  save.Transaction(
      [&] {
        save.Save(save_viewer_id, *viewer_id);
        save.Save(save_facebook_id, facebook_id_);
        services_.data.SaveTutorialStep(TutorialStep::AllHintsShown);
      },
      SaveStore::Reach::Disk);
  FirstCheck();
}

void TitleController::FirstCheck() {
  const std::int64_t missing = kNeededMegabytes - services_.dialogs.AvailableStorageMB();
  if (!services_.platform.save.Exists(save_abload_flg) && missing > 0) {
    view_->low_storage_text.SetText(
        fmt::format("端末の空き容量が足りません。\nあと{}MBの空き容量が必要です。", missing));
    return Show(TitlePanel::LowStorage);
  }
  Show(TitlePanel::Busy);
  abl_->LoadStart([this] { FirstCheckSet(); }, [this] { LoadError(); });
}

void TitleController::FirstCheckSet() {
  Show(TitlePanel::Busy);
  Start(Check());
}

Routine TitleController::Check() {
  DialogController& dialogs = services_.dialogs;
  dialogs.NowLoading(true);
  const CheckResult version = co_await dialogs.CheckVersion();
  dialogs.NowLoading(false);
  if (!Passed(version, TitlePanel::VersionUp, TitlePanel::Error)) co_return;

  if (!services_.platform.save.Exists(save_first_flg)) {
    const std::optional<bool> registered = co_await Register();
    if (registered) co_return *registered ? FirstCheckSet() : Show(TitlePanel::Error);
    co_return;
  }
  if (co_await dialogs.PlayerInfoLoad() == RequestStatus::Failure ||
      co_await dialogs.PartyLoad() == RequestStatus::Failure) {
    // The runner has told the player, and its dialog leads back here.
    if (dialogs.account_lost) co_return;
    // An account from before secrets claims its first with its first request, which waits until it is stored.
    if (!SecretStored([this] { FirstCheckSet(); })) co_return;
    co_return Show(TitlePanel::Error);
  }
  const bool new_player = services_.data.tutorial_step() == TutorialStep::Registered;
  if (new_player) services_.data.story_id = kFirstStory;
  dialogs.GoScene(new_player ? kStoryScene : kMainScene);
}

Task<std::optional<bool>> TitleController::Register() {
  Data& data = services_.data;
  const std::string udid = services_.platform.device.UniqueId();
  HttpRequest registration = data.requests.init_user(udid, "");
  if (!SecretStored([this] { FirstCheckSet(); })) co_return std::nullopt;
  const auto viewer_id = ReadViewerId(co_await services_.dialogs.Exchange(std::move(registration)));
  if (!viewer_id) co_return false;
  data.save().Transaction(
      [&] {
        data.save().Save(save_viewer_id, *viewer_id);
        data.SaveTutorialStep(TutorialStep::Registered);
      },
      SaveStore::Reach::Disk);
  SettingInit(data);
  co_return true;
}

bool TitleController::SecretStored(Action retry) {
  SaveStore& save = services_.platform.save;
  if (save.Stored(save_device_secret) || save.Retry()) return true;
  Show(std::nullopt);
  services_.dialogs.ShowDialog("保存できません",
                               "端末の空き容量が足りないか、保存先に書き込めないため、アカウントの鍵を保存できません。"
                               "\n確かめてからリトライしてください。",
                               "リトライ", "", [retry = std::move(retry)](DialogResult) { retry(); });
  return false;
}

void TitleController::GoStore() const { services_.platform.device.OpenAddress(services_.data.requests.StoreUrl()); }

void TitleController::CacheClean() {
  services_.dialogs.Ask("確認", "キャッシュを削除しますか？", [this] { Start(CacheCleanLoad()); });
}

Routine TitleController::CacheCleanLoad() {
  SaveStore& save = services_.platform.save;
  services_.assets.CleanCache();
  services_.platform.bundles.Clear();
  save.Transaction([&save] {
    save.Delete(save_concept_loaded);
    save.Delete(save_abload_flg);
    for (const char* name : AssetBundleLoad::bundleName) save.Delete(BundleHashKey(name));
  });
  view_->idle.SetActive(false);
  services_.dialogs.NowLoading(true);
  co_await Seconds(3.0f);
  services_.dialogs.NowLoading(false);
  Show(std::nullopt);
}

}  // namespace cd

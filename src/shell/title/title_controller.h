// The title scene: terms, checks, download, registration or transfer, and the way into the game.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "shell/boot/asset_bundle_load.h"

namespace cd {

enum class TitlePanel {
  Busy = 0,
  Error = 1,
  VersionUp = 2,
  NewOrTransfer = 3,
  TransferCheckError = 4,
  ConnectionError = 5,
  Maintenance = 6,
  TransferFailed = 8,
  Terms = 11,
  LowStorage = 12,
  DownloadError = 13,
};

struct TitleView {
  /// The tap control and the cache control, which are there only while nothing runs and no panel is open.
  Node& idle;
  std::map<TitlePanel, Node*> titleobjs;
  Text& low_storage_text;
  /// The notices of a failed exchange, with their messages, which blame the signal.
  std::map<TitlePanel, std::pair<Text*, std::string>> exchange_failures;
  BootProgressView progress;
};

class TitleController : public Component {
 public:
  explicit TitleController(Services& services) : services_(services) {}
  void OnCreated() override;
  void OnStart() override;

  void TapStart();
  void PolicyCheck();
  void MaintenanceCkeckStart();
  void Datalinkage();
  void FacebookSet(const std::string& id);
  void Facebooklinkage();
  void FirstCheck();
  void FirstCheckSet();
  void LoadError() { Show(TitlePanel::DownloadError); }
  void GoStore() const;
  void CacheClean();

  /// Shows that panel alone; with none, the title waits for its tap again.
  void Show(std::optional<TitlePanel> panel);

 private:
  /// False, with the fitting panel shown, unless the check has passed.
  bool Passed(CheckResult result, TitlePanel refused, TitlePanel failed);
  /// Holds the title behind a dialog until the save can be written, and sets aside one that names no player that
  /// can be read.
  void CheckSave();
  /// Sets the save aside, keeping what belongs to the device and, when it can still be read, the account.
  bool SetSaveAside(bool account_kept);
  /// False, with a dialog whose retry calls `retry`, while the device's secret is in memory alone: no request may go
  /// out with a secret that a kill would lose.
  bool SecretStored(Action retry);
  Routine MaintenanceCheck();
  Routine ReqTransfer();
  Routine Check();
  /// None when nothing was sent, since the secret could not be stored.
  Task<std::optional<bool>> Register();
  Routine CacheCleanLoad();

  Services& services_;
  std::optional<TitleView> view_;
  AssetBundleLoad* abl_ = nullptr;
  std::string facebook_id_ = "0";
};

TitleView BuildTitleView(Services& services, TitleController& title);

}  // namespace cd

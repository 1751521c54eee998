/*
 * Runs the boot steps in one routine: the manifest, the remembered pictures, the boot bundles,
 * then the master tables. The order matters, since names are checked against the manifest and the
 * tables are read out of the loaded bundle "csv". Failures reach `LoadError` from two sides: the
 * asset manager's hook, and tables that do not read.
 */
#include "shell/boot/asset_bundle_load.h"

#include "engine/core/text.h"
#include "shell/boot/master_data.h"

namespace cd {
namespace {

constexpr int kDownloadFrameRate = 60;
constexpr int kPlayFrameRate = 30;

}  // namespace

void AssetBundleLoad::LoadStart(Action on_loaded, Action on_error) {
  on_loaded_ = std::move(on_loaded);
  on_error_ = std::move(on_error);
  // Set before the routine starts, because `Init` already reports a failed manifest through it.
  services_.assets.on_boot_error = [this] { LoadError(); };
  Start(StartLoad());
}

bool AssetBundleLoad::CheckDownload() const {
  return !std::ranges::all_of(bundleName, [this](const char* name) { return services_.assets.IsBundleLoaded(name); });
}

Routine AssetBundleLoad::StartLoad() {
  services_.dialogs.NowLoading(true);
  engine().time().target_frame_rate = kDownloadFrameRate;
  services_.assets.Init();
  co_await Until([this] { return services_.assets.isReady(); });
  co_await LoadRemembered();
  services_.dialogs.NowLoading(false);
  co_await LoadCoroutine();

  services_.platform.save.Save(save_abload_flg, 1);
  if (!FirstSetting()) co_return LoadError();
  engine().time().target_frame_rate = kPlayFrameRate;
  on_loaded_();
}

Routine AssetBundleLoad::LoadRemembered() {
  const std::string remembered = services_.platform.save.Load<std::string>(save_concept_loaded).value_or("");
  for (const std::string& name : Split(remembered)) {
    // The list on the disk already has them all.
    if (services_.assets.HostHas(name)) co_await services_.assets.LoadingAsset(name, nullptr, /*save_flg=*/false);
  }
}

Routine AssetBundleLoad::LoadCoroutine() {
  AssetManager& assets = services_.assets;
  view_.panel.SetActive(true);
  for (std::size_t number = 0; const char* name : bundleName) {
    ++number;
    assets.LoadBundle(name, BundleLoadMode::Boot);
    for (; !assets.IsBundleLoaded(name); co_await NextFrame()) {
      // Until this bundle reports progress, the one before it is shown as complete.
      const bool waiting = assets.percent1() == 0 && number > 1;
      // With "ui", second of nine, the view reads "1/9" and "100%" while `percent1` is 0, then
      // "2/9" and "40%" at 40.
      const int percent = waiting ? 100 : assets.percent1();
      view_.count.SetText(fmt::format("{}/{}", waiting ? number - 1 : number, bundleName.size()));
      view_.load_text.SetText(fmt::format("{}%", percent));
      view_.gage.fill_amount = static_cast<float>(percent) / 100;
    }
  }
  view_.panel.SetActive(false);
}

bool AssetBundleLoad::FirstSetting() {
  std::optional<MasterTables> tables =
      ReadMasterTables([this](std::string_view name) { return services_.assets.GetCsvFromBundle(name); });
  // Only the tables part of the shared data is replaced, and only once the reading has succeeded,
  // so a failure leaves it as it was.
  if (tables) static_cast<MasterTables&>(services_.data) = std::move(*tables);
  return tables.has_value();
}

void AssetBundleLoad::LoadError() {
  // Stops `StartLoad` wherever it waits, so that `on_loaded_` cannot follow `on_error_`.
  StopAllRoutines();
  view_.panel.SetActive(false);
  services_.dialogs.NowLoading(false);
  on_error_();
}

}  // namespace cd

// The content-bundle service: fetches the manifest and the bundles, and hands out what they hold.
//
//   co_await assets.Load("vm");
//   if (Node* host = assets.Instantiate("vm", "vm_story", stage)) host->Get<Animator>()->Play("bow");
//   AddPicture(row, {8, 8, 48, 48}, assets.GetSpriteFromBundle("ui", "gem"));
//   assets.SetImageSprite("concept12", card, true);
//
// An asset is decoded when it is first asked for and shared from then on; it stays valid after its bundle is unloaded.
// Every getter answers null for a bundle that is not loaded or an asset that it lacks, and never starts a download.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "platform/platform.h"
#include "shell/assets/download_queue.h"

namespace cd {

class Image;
class LoadedBundle;
class MeshRenderer;
struct Model;

enum class BundleLoadMode {
  Plain = 0,
  Boot = 1,   ///< Reports through `percent1`, and hands a failure to `on_boot_error`.
  Gauge = 2,  ///< Drives the dialog service's loading gauge.
};

/// The save key under which a boot bundle's hash is noted.
std::string BundleHashKey(std::string_view bundle_name);

class AssetManager : public Component {
 public:
  explicit AssetManager(Platform& platform);

  /// Drops every bundle and request, and fetches the manifest anew. If that fails, `on_boot_error` hears of it.
  void Init();
  bool isReady() const { return manifest_.has_value(); }
  /// Fetches the manifest again without taking it over; a failed fetch does not call back.
  void CheckManifest(std::function<void(bool)> cb);
  /// Whether the manifest lists it. No other name is ever fetched.
  bool HostHas(std::string_view bundle_name) const;
  std::string manifest_hash(std::string_view bundle_name) const;
  std::string RemapVariantName(const std::string& bundle_name) const;

  /// Requests the bundle and waits until it is loaded. A failed download is repeated without limit, and a bundle that
  /// the host does not have counts as loaded and empty.
  Routine Load(std::string bundle_name, BundleLoadMode mode = BundleLoadMode::Plain);
  /// Only requests it. True when it is loaded or requested already, so that nothing was started.
  bool LoadBundle(const std::string& bundle_name, BundleLoadMode mode = BundleLoadMode::Plain);
  bool IsBundleLoaded(std::string_view bundle_name) const { return bundles_.contains(bundle_name); }
  /// The progress of the running boot download, 0 to 100.
  int percent1() const { return percent1_; }

  /// The asset's bytes as they are stored.
  std::optional<std::string> GetAssetFromBundle(std::string_view bundle_name, std::string_view asset_name,
                                                AssetKind kind) const;
  /// A path "a/b/…" that names no model falls back on "a/b/Block".
  std::shared_ptr<const Model> GetPrefabFromBundle(std::string_view bundle_name, std::string_view asset_name);
  /// Makes a copy of that model under `parent`; null when there is none. A figure comes with its `BlendShapeAnim`,
  /// on the same node as its `Animator`: the one returned.
  Node* Instantiate(std::string_view bundle_name, std::string_view asset_name, Node& parent);
  TexturePtr GetSpriteFromBundle(std::string_view bundle_name, std::string_view asset_name);
  /// The picture of a bundle that holds just one, under its own name. With `save_flg` the pictures fetched this way
  /// are remembered, and loaded again at the next start.
  TexturePtr GetSpriteFromOneBundle(const std::string& bundle_name, bool save_flg);
  TexturePtr GetTextureFromOneBundle(std::string_view bundle_name);
  std::shared_ptr<AudioClip> GetAudioFromBundle(std::string_view bundle_name, std::string_view asset_name);
  /// A table of the bundle "csv".
  std::optional<std::string> GetCsvFromBundle(std::string_view asset_name);
  /// A picture of the bundle "ui".
  TexturePtr Ui(std::string_view name) { return GetSpriteFromBundle("ui", name); }
  /// A picture that ships with the game.
  TexturePtr GetBuiltInSprite(const std::string& name);

  /// These load a bundle in the background and then use it, unless their target has gone meanwhile. Of several
  /// requests for one target the latest wins. An image much smaller than its picture is given one decoded at about
  /// its own size.
  void SetImageSprite(const std::string& asset_name, Handle<Image> img, bool save_flg);
  void SetImageTexture(const std::string& asset_name, Handle<MeshRenderer> mesh);
  void InstantiatePrefab(const std::string& bundle_name, const std::string& asset_name, Handle<Node> parent);
  /// Shows `sprite` at once, in place of whatever the image is still waiting for.
  void ClearImage(Image& img, TexturePtr sprite = nullptr);
  /// `SetImageSprite` as a step of the caller's own routine; `img` may be empty.
  Routine LoadingAsset(std::string asset_name, Handle<Image> img, bool save_flg);

  /// Ends the running downloads and background loads; their bundles can be requested again.
  void StopCommand();
  /// Unloads every bundle and forgets the remembered pictures. The manifest stays.
  void CleanCache();

  /// Names of variants, the preferred one first.
  std::vector<std::string> bundleVariants;
  /// Hears the progress of gauge-mode downloads, 0 to 1.
  std::function<void(float)> on_gauge_progress;
  /// Set by the boot loader while there is one. Without it a boot download is repeated like any other.
  std::function<void()> on_boot_error;

 private:
  Task<std::optional<Manifest>> FetchManifest();
  Routine LoadManifest();
  Routine LoadBundleCoroutine(std::string bundle_name, BundleLoadMode mode);
  Task<std::shared_ptr<Bundle>> Download(std::string bundle_name, BundleLoadMode mode);
  void ReportProgress(BundleLoadMode mode, float progress);
  Routine LoadingAssetTexture(std::string asset_name, Handle<MeshRenderer> mesh);
  Routine LoadingAssetPrefab(std::string bundle_name, std::string asset_name, Handle<Node> parent);
  LoadedBundle* Find(std::string_view bundle_name) const;
  /// `GetSpriteFromOneBundle` for a picture that is kept rather than shown.
  TexturePtr CacheOneBundle(const std::string& bundle_name, bool save_flg);
  /// Starts decoding a picture that is handed out to be shown, when the game draws.
  TexturePtr ToBeShown(TexturePtr picture);
  /// The picture of that name for an image of `place` design pixels: one decoded without the levels that so small
  /// a place never samples on the window's pixels, shared by the images that need no more of it, and never handed to
  /// a larger one.
  TexturePtr ForPlace(const std::string& name, TexturePtr picture, Vec2 place);

  Platform& platform_;
  std::string path_to_bundles_;
  std::optional<Manifest> manifest_;
  std::map<std::string, std::shared_ptr<LoadedBundle>, std::less<>> bundles_;
  std::set<std::string> bundles_loading_;
  std::shared_ptr<DownloadQueue> downloads_ = std::make_shared<DownloadQueue>();
  int percent1_ = 0;
  /// The pictures of one-picture bundles by name, in the order of first use. They are kept for the whole run.
  std::vector<std::pair<std::string, TexturePtr>> textures_;
  /// Those pictures without their largest levels, by name and the number of levels left out, while they are shown.
  std::map<std::pair<std::string, int>, std::weak_ptr<Texture>> reduced_;
  std::map<std::string, TexturePtr> built_in_;
};

}  // namespace cd

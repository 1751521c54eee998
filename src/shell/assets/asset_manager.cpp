/*
 * Fetches the host's manifest, downloads bundles by it and hands out the pictures, models, sounds
 * and texts in them. Init has to come first, as nothing is downloaded without a manifest. A
 * request passes from Load through LoadBundle and LoadBundleCoroutine to Download, and the result
 * lands in bundles_, from which the bundle getters read; they give null or none for a bundle that
 * is not there. The Set and Instantiate requests run as routines that wait for their bundle and
 * then check that their target still wants it.
 */
#include "shell/assets/asset_manager.h"

#include <algorithm>
#include <ranges>

#include "data/save_keys.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "shell/message/blend_shape_anim.h"

namespace cd {
namespace {

constexpr char kPlatform[] = "Android";

/// Remembers which picture its node was last asked to show, so that a slower, older request does not overwrite it.
struct WantedPicture : Component {
  std::string name;
};

// The name belongs to the node, not to the component, so an image and a mesh on one node would
// share it. The first call adds the component with an empty name.
std::string& Wanted(const Component& target) {
  WantedPicture* wanted = target.node().Get<WantedPicture>();
  return (wanted ? *wanted : target.node().Add<WantedPicture>()).name;
}

}  // namespace

/// A bundle and what has been decoded from it. Without a bundle it has no assets.
class LoadedBundle {
 public:
  explicit LoadedBundle(std::shared_ptr<Bundle> bundle) : bundle_(std::move(bundle)) {}

  std::optional<std::string> Read(std::string_view name, AssetKind kind) const {
    return bundle_ ? bundle_->Read(name, kind) : std::nullopt;
  }

  /// A picture is shared while something holds it, and let go after that.
  TexturePtr Picture(std::string_view name) {
    // The slot outlives the picture: once the last holder lets go, the lock fails and the bytes
    // are read again. A picture that could not be read leaves an empty pointer and is likewise
    // tried anew on the next call.
    std::weak_ptr<Texture>& kept = pictures_[std::string(name)];
    if (TexturePtr picture = kept.lock()) return picture;
    std::optional<std::string> bytes = Read(name, AssetKind::Picture);
    TexturePtr picture = bytes ? Texture::FromEncoded(std::move(*bytes)) : nullptr;
    kept = picture;
    return picture;
  }

  // Models and sounds are held for as long as the bundle is, unlike pictures. A null result is
  // kept too, so a missing name is read from the bundle only once.
  ModelPtr Prefab(std::string_view name) {
    if (const auto found = models_.find(name); found != models_.end()) return found->second;
    const std::optional<std::string> bytes = Read(name, AssetKind::Model);
    return models_[std::string(name)] = bytes ? Model::Load(*bytes).value_or(nullptr) : nullptr;
  }

  std::shared_ptr<AudioClip> Sound(std::string_view name) {
    if (const auto found = sounds_.find(name); found != sounds_.end()) return found->second;
    std::optional<std::string> bytes = Read(name, AssetKind::Sound);
    return sounds_[std::string(name)] = bytes ? AudioClip::Load(std::string(name), std::move(*bytes)) : nullptr;
  }

 private:
  std::shared_ptr<Bundle> bundle_;
  std::map<std::string, std::weak_ptr<Texture>> pictures_;
  std::map<std::string, ModelPtr, std::less<>> models_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> sounds_;
};

std::string BundleHashKey(std::string_view bundle_name) { return "ab_" + std::string(bundle_name); }

AssetManager::AssetManager(Platform& platform)
    : platform_(platform), path_to_bundles_(platform.settings.content_root + kPlatform + "/") {}

// The routines stop before the state is cleared, so that an earlier manifest request cannot fill
// manifest_ afterwards. Until the new one arrives, HostHas denies every bundle. Pictures in
// textures_ are kept.
void AssetManager::Init() {
  StopCommand();
  bundles_.clear();
  manifest_.reset();
  Start(LoadManifest());
}

Task<std::optional<Manifest>> AssetManager::FetchManifest() {
  // The time in the query changes the address each second, so a cache that goes by address does
  // not answer with an old manifest.
  const std::string stamp = FormatDateTime(engine().time().LocalNow(), "yyyyMMddHHmmss");
  const auto exchange = platform_.http.Send({.url = path_to_bundles_ + kPlatform + "?t=" + stamp});
  co_await Until([&exchange] { return exchange->done; });
  co_return exchange->ok() ? Manifest::Parse(exchange->body) : std::nullopt;
}

Routine AssetManager::LoadManifest() {
  manifest_ = co_await FetchManifest();
  if (!manifest_ && on_boot_error) on_boot_error();
}

// Fetches a manifest only to see that the host delivers one that parses; the manifest in use stays
// as it is.
void AssetManager::CheckManifest(std::function<void(bool)> cb) {
  Start([this, cb = std::move(cb)]() -> Routine {
    if (co_await FetchManifest()) cb(true);
  });
}

bool AssetManager::HostHas(std::string_view bundle_name) const { return manifest_ && manifest_->Has(bundle_name); }

std::string AssetManager::manifest_hash(std::string_view bundle_name) const {
  return manifest_ ? manifest_->Hash(bundle_name) : std::string();
}

// The order of bundleVariants decides: the first variant that the host lists wins. Only the text
// before the first dot is kept, so "a.x" becomes "a." and the variant. A name without a dot, or
// one that the host does not list, is returned unchanged.
std::string AssetManager::RemapVariantName(const std::string& bundle_name) const {
  if (!bundle_name.contains('.') || !HostHas(bundle_name)) return bundle_name;
  for (const std::string& variant : bundleVariants) {
    if (std::string name = Split(bundle_name, '.').front() + "." + variant; HostHas(name)) return name;
  }
  return bundle_name;
}

Routine AssetManager::Load(std::string bundle_name, BundleLoadMode mode) {
  // Asked for anew in each frame, since StopCommand may drop the request while this waiter lives on.
  co_await Until([&] {
    LoadBundle(bundle_name, mode);
    return IsBundleLoaded(bundle_name);
  });
}

// True means only that nothing had to be started: the bundle is loaded or already asked for.
// Inserting the name is both the test and the mark, so a second call while the first is under way
// starts no second download.
bool AssetManager::LoadBundle(const std::string& bundle_name, BundleLoadMode mode) {
  if (IsBundleLoaded(bundle_name) || !bundles_loading_.insert(bundle_name).second) return true;
  Start(LoadBundleCoroutine(bundle_name, mode));
  return false;
}

Routine AssetManager::LoadBundleCoroutine(std::string bundle_name, BundleLoadMode mode) {
  const std::string remapped = RemapVariantName(bundle_name);
  std::shared_ptr<Bundle> bundle;
  // Outside Boot, a listed bundle is tried again in the next frame until it arrives, and an
  // unlisted one skips the loop. Boot enters the loop even for an unlisted bundle, so that a
  // failure reaches on_boot_error; it then ends without storing anything.
  while (mode == BundleLoadMode::Boot || HostHas(remapped)) {
    bundle = co_await Download(remapped, mode);
    if (bundle) break;
    if (mode == BundleLoadMode::Boot && on_boot_error) co_return on_boot_error();
    co_await NextFrame();
  }
  // Both names share one LoadedBundle, so assets are cached once for the two. For an unlisted
  // bundle it is stored empty, which lets those who wait in Load go on and find no assets.
  bundles_[bundle_name] = bundles_[remapped] = std::make_shared<LoadedBundle>(std::move(bundle));
  if (mode == BundleLoadMode::Boot) platform_.save.Save(BundleHashKey(remapped), manifest_hash(remapped));
}

Task<std::shared_ptr<Bundle>> AssetManager::Download(std::string bundle_name, BundleLoadMode mode) {
  if (!manifest_) co_return nullptr;
  std::optional<DownloadQueue::Turn> turn;
  // A bundle that is already at hand does not queue. Otherwise the turn lives in this coroutine
  // until it returns, and so is held through the whole download, not just its start.
  if (!platform_.bundles.Has(*manifest_, bundle_name)) {
    turn.emplace(downloads_);
    co_await Until([&] { return turn->Ready(); });
  }
  BundleDownload download = platform_.bundles.Fetch(path_to_bundles_, *manifest_, bundle_name);
  co_await Until([&] {
    ReportProgress(mode, download.progress());
    return download.done();
  });
  co_return download.Finish();
}

void AssetManager::ReportProgress(BundleLoadMode mode, float progress) {
  // Rounded up, so 0.505 shows as 51 and anything above 0.99 as 100, before the download is done.
  if (mode == BundleLoadMode::Boot) percent1_ = std::clamp(static_cast<int>(std::ceil(progress * 100)), 0, 100);
  if (mode == BundleLoadMode::Gauge && on_gauge_progress) on_gauge_progress(progress);
}

// The pointer is owned by bundles_ and must not be kept over a wait, since Init and CleanCache
// empty the map.
LoadedBundle* AssetManager::Find(std::string_view bundle_name) const {
  const auto found = bundles_.find(bundle_name);
  return found == bundles_.end() ? nullptr : found->second.get();
}

std::optional<std::string> AssetManager::GetAssetFromBundle(std::string_view bundle_name, std::string_view asset_name,
                                                            AssetKind kind) const {
  const LoadedBundle* bundle = Find(bundle_name);
  return bundle ? bundle->Read(asset_name, kind) : std::nullopt;
}

ModelPtr AssetManager::GetPrefabFromBundle(std::string_view bundle_name, std::string_view asset_name) {
  LoadedBundle* bundle = Find(bundle_name);
  if (!bundle) return nullptr;
  // A missing model with a slash in its name falls back to its folder's block: "a/b/c" gives
  // "a/b/Block". The test for the slash also guarantees that path[1] exists.
  if (ModelPtr model = bundle->Prefab(asset_name); model || !asset_name.contains('/')) return model;
  const std::vector<std::string> path = Split(asset_name, '/');
  return bundle->Prefab(path[0] + "/" + path[1] + "/Block");
}

Node* AssetManager::Instantiate(std::string_view bundle_name, std::string_view asset_name, Node& parent) {
  const ModelPtr model = GetPrefabFromBundle(bundle_name, asset_name);
  if (!model) return nullptr;
  Node& instance = model->Instantiate(parent);
  AddFaceDriver(instance, asset_name.ends_with("_story"));
  return &instance;
}

TexturePtr AssetManager::GetSpriteFromBundle(std::string_view bundle_name, std::string_view asset_name) {
  LoadedBundle* bundle = Find(bundle_name);
  return bundle ? ToBeShown(bundle->Picture(asset_name)) : nullptr;
}

TexturePtr AssetManager::GetSpriteFromOneBundle(const std::string& bundle_name, bool save_flg) {
  return ToBeShown(CacheOneBundle(bundle_name, save_flg));
}

// Unlike a bundle's own weak pointers, textures_ holds the picture until CleanCache. The bundle
// must be loaded even when its picture is already in the list.
TexturePtr AssetManager::CacheOneBundle(const std::string& bundle_name, bool save_flg) {
  if (!IsBundleLoaded(bundle_name)) return nullptr;
  for (const auto& [name, sprite] : textures_) {
    if (name == bundle_name) return sprite;
  }
  TexturePtr sprite = Find(bundle_name)->Picture(bundle_name);
  if (!sprite) return nullptr;
  textures_.emplace_back(bundle_name, sprite);
  // The whole list is saved, including names that were cached without save_flg. A name found in
  // the list returns above and saves nothing.
  if (save_flg) platform_.save.Save(save_concept_loaded, Join(textures_ | std::views::keys));
  return sprite;
}

TexturePtr AssetManager::GetTextureFromOneBundle(std::string_view bundle_name) {
  return GetSpriteFromBundle(bundle_name, bundle_name);
}

std::shared_ptr<AudioClip> AssetManager::GetAudioFromBundle(std::string_view bundle_name, std::string_view asset_name) {
  LoadedBundle* bundle = Find(bundle_name);
  return bundle ? bundle->Sound(asset_name) : nullptr;
}

std::optional<std::string> AssetManager::GetCsvFromBundle(std::string_view asset_name) {
  return GetAssetFromBundle("csv", asset_name, AssetKind::Text);
}

TexturePtr AssetManager::GetBuiltInSprite(const std::string& name) {
  // A reference to the map's slot, so the assignment below fills the cache. CleanCache leaves
  // these pictures alone.
  TexturePtr& sprite = built_in_[name];
  if (!sprite) sprite = Texture::FromEncoded(engine().resources().Read(name).value_or(""));
  return ToBeShown(sprite);
}

TexturePtr AssetManager::ToBeShown(TexturePtr picture) {
  // Decoding goes to the workers only while the renderer draws.
  if (picture && engine().Get<Renderer>().drawing()) picture->DecodeAhead(platform_.workers);
  return picture;
}

TexturePtr AssetManager::ForPlace(const std::string& name, TexturePtr picture, Vec2 place) {
  // A window larger than the design, or a dense screen, shows the place on more pixels than it measures. A smaller
  // window counts as the design's size, to which it may be made larger again.
  const float pixels = std::max(1.0f, engine().Get<Renderer>().pixel_scale());
  // At a pixel scale of 2, a place of 100 by 50 is measured as 200 by 100; at 0.5 it still counts
  // as 100 by 50.
  const int levels = picture ? picture->LevelsAbove(place * pixels) : 0;
  if (levels == 0) return picture;
  // The level count is part of the key, so one picture shown at two sizes has a reduced copy for
  // each. The copies are held weakly and made again after their last user is gone.
  std::weak_ptr<Texture>& kept = reduced_[{name, levels}];
  TexturePtr reduced = kept.lock();
  if (!reduced) kept = reduced = picture->Reduced(levels);
  return reduced;
}

void AssetManager::SetImageSprite(const std::string& asset_name, Handle<Image> img, bool save_flg) {
  Start(LoadingAsset(asset_name, std::move(img), save_flg));
}

// Forgetting the wanted name keeps a load still under way from replacing this sprite when it
// finishes.
void AssetManager::ClearImage(Image& img, TexturePtr sprite) {
  Wanted(img).clear();
  img.sprite = std::move(sprite);
}

Routine AssetManager::LoadingAsset(std::string asset_name, Handle<Image> img, bool save_flg) {
  // Noted before the wait and compared after it. If A is asked for and then B, a late A finds B
  // wanted: it is cached but not shown.
  if (img) Wanted(*img) = asset_name;
  co_await Load(asset_name);
  // Without an image to show it in, as at the start, the picture is only kept: decoded now, it would hold its pixels
  // until it is shown, which for the cards of a long collection comes to many megabytes.
  TexturePtr sprite = CacheOneBundle(asset_name, save_flg);
  if (img && Wanted(*img) == asset_name) {
    img->sprite = ToBeShown(ForPlace(asset_name, std::move(sprite), img->widget().size()));
  }
}

void AssetManager::SetImageTexture(const std::string& asset_name, Handle<MeshRenderer> mesh) {
  Start(LoadingAssetTexture(asset_name, std::move(mesh)));
}

Routine AssetManager::LoadingAssetTexture(std::string asset_name, Handle<MeshRenderer> mesh) {
  if (mesh) Wanted(*mesh) = asset_name;
  co_await Load(asset_name);
  // The handle is tested again, as the mesh may have gone during the wait. The texture comes
  // straight from the bundle, without a place in textures_ or a reduced copy.
  if (mesh && Wanted(*mesh) == asset_name) mesh->texture = GetTextureFromOneBundle(asset_name);
}

void AssetManager::InstantiatePrefab(const std::string& bundle_name, const std::string& asset_name,
                                     Handle<Node> parent) {
  Start(LoadingAssetPrefab(bundle_name, asset_name, std::move(parent)));
}

// No wanted name is kept here, so each request adds an instance of its own to the parent.
Routine AssetManager::LoadingAssetPrefab(std::string bundle_name, std::string asset_name, Handle<Node> parent) {
  co_await Load(bundle_name);
  if (parent) Instantiate(bundle_name, asset_name, *parent);
}

// The names must go together with the routines: one left behind would make LoadBundle take the
// stopped load for a running one, and a waiter in Load would never finish.
void AssetManager::StopCommand() {
  StopAllRoutines();
  bundles_loading_.clear();
}

// Routines stop first, so that none puts a bundle or picture back after the clearing. The manifest
// stays, so bundles can be loaded again without Init.
void AssetManager::CleanCache() {
  StopCommand();
  bundles_.clear();
  textures_.clear();
  reduced_.clear();
}

}  // namespace cd

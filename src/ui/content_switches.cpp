/*
 * Each component writes its choice straight into a node, an image or a graphic; those that target
 * another object through a handle test it first, since it may be gone by then.
 */
#include "ui/content_switches.h"

namespace cd {

void LocalizeImage::OnEnabled() {
  if (jpobj_) jpobj_->SetActive(japanese_);
  if (enobj_) enobj_->SetActive(!japanese_);
}

void LoadingImage::SetSpriteFromAsset(std::string bundle) {
  // An older wait that ended later would otherwise put its picture over the newest one.
  StopAllRoutines();
  Start(LoadingAsset(std::move(bundle)));
}

Routine LoadingImage::LoadingAsset(std::string bundle) {
  source_.load(bundle);
  while (!source_.is_loaded(bundle)) co_await NextFrame();
  node().Get<Image>()->sprite = source_.sprite(bundle);
}

void UIManager::OnTapBtn() {
  if (!UIController_) UIController_ = UIControllerPref_();
}

void ImageColorChange::Show(bool normal) {
  normalcolor_ = normal;
  if (targetimage_) targetimage_->color = changecolors_[normal ? 0 : 1];
}

}  // namespace cd

// Small components that choose what their node shows: by language, once a picture has come, or at a tap.
#pragma once

#include <array>

#include "ui/theme.h"

namespace cd {

/// Gives its node's text the wording for the device's language.
class LanguageSetting : public Component {
 public:
  explicit LanguageSetting(bool japanese) : japanese_(japanese) {}
  void OnStart() override { node().Get<Text>()->SetText(japanese_ ? JapaneseText : EnglishText); }

  std::string JapaneseText;
  std::string EnglishText;

 private:
  bool japanese_;
};

/// Shows one of two nodes by the device's language.
class LocalizeImage : public Component {
 public:
  LocalizeImage(bool japanese, Node& jpobj, Node& enobj) : japanese_(japanese), jpobj_(jpobj), enobj_(enobj) {}
  void OnEnabled() override;

 private:
  bool japanese_;
  Handle<Node> jpobj_;
  Handle<Node> enobj_;
};

/// Gives its node's image the picture of a bundle, once that is loaded. The latest request wins.
class LoadingImage : public Component {
 public:
  /// The content manager, which lies above the widgets.
  struct Source {
    std::function<void(const std::string& bundle)> load;
    std::function<bool(const std::string& bundle)> is_loaded;
    std::function<TexturePtr(const std::string& bundle)> sprite;
  };

  explicit LoadingImage(Source source) : source_(std::move(source)) {}
  void SetSpriteFromAsset(std::string bundle);

 private:
  Routine LoadingAsset(std::string bundle);

  Source source_;
};

/// Builds a piece of interface on request, unless the last one is still there.
class UIManager : public Component {
 public:
  explicit UIManager(std::function<Node&()> build) : UIControllerPref_(std::move(build)) {}
  void OnTapBtn();

 private:
  std::function<Node&()> UIControllerPref_;
  Handle<Node> UIController_;
};

/// Toggles a graphic between its normal and its changed colour.
class ImageColorChange : public Component {
 public:
  /// With `once` the change lasts until `ResetColor`.
  ImageColorChange(Graphic& target, std::array<Color, 2> changecolors, bool once = false)
      : targetimage_(target), changecolors_(changecolors), once_(once) {}

  void ChangeColor() { Show(!normalcolor_ && !once_); }
  void ResetColor() { Show(true); }

 private:
  void Show(bool normal);

  Handle<Graphic> targetimage_;
  std::array<Color, 2> changecolors_;
  bool once_;
  bool normalcolor_ = true;
};

}  // namespace cd

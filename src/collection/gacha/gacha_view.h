// The gacha tab's layout: the purse, the banners with their dots, and the offer of one banner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "collection/gacha/banners.h"
#include "shell/assets/asset_manager.h"
#include "ui/carousel.h"

namespace cd::collection {

class GachaView {
 public:
  static constexpr float kPageWidth = 400;

  struct Actions {
    /// Given the draw's place on its banner.
    std::function<void(std::size_t)> draw;
    Action detail;
  };

  GachaView(AssetManager& assets, Node& panel, Actions actions);

  SelectScrollList& carousel() const { return *carousel_; }
  void ShowGems(std::int64_t free, std::int64_t paid) const;

  /// Takes the banners and the offer away, and stops the carousel.
  void Clear();
  void AddBanner(const std::string& picture);
  void LightDot(int page) const;

  void ShowOffer(const Banner& banner, int stepup, const rules::Draws& draws);
  /// In the offer's place: why there is nothing to draw, and a button that loads the tab again when `retry` is set.
  void ShowNotice(std::string text, Action retry = {});
  /// The offer or the notice.
  void HideOffer();

 private:
  void AddDrawButton(Node& panel, Area area, const GachaItem& draw, std::size_t sel) const;
  void AddStep(Node& panel, Area area, int stepup) const;

  AssetManager& assets_;
  Node& panel_;
  Actions actions_;
  Text* free_gems_;
  Text* paid_gems_;
  SelectScrollList* carousel_;
  Node* dot_row_;
  std::vector<Box*> dots_;
  Handle<Node> offer_;
};

}  // namespace cd::collection

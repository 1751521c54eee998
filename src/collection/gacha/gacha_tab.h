// The gacha tab: a carousel of the draws on offer, with the prices of the one in the middle.
#pragma once

#include <vector>

#include "collection/gacha/gacha_view.h"
#include "home/home_controller.h"

namespace cd::collection {

class GachaTab : public home::Tab {
 public:
  explicit GachaTab(home::HomeController& home);

  void Open() override { Gacha(); }
  void OnStatus() override;

 private:
  void Gacha();
  Routine GachaLoad();
  /// Says so on the stage, with a way to try again, and shows the error dialog.
  void LoadFailed();
  void ShowBanners();
  void SetGacha();
  void GachaPlayTwo(std::size_t sel);
  void GachaDetail();

  home::HomeController& home_;
  Data& data_;
  GachaView gacha_objs_;
  std::vector<Banner> gacha_list_selected_;
  /// The banner in the middle.
  int now_id_ = 0;
  int stepup_ = 0;
};

}  // namespace cd::collection

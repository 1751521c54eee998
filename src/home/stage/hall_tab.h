// The home tab: the stage and the present box, which are refreshed together.
#pragma once

#include "home/gifts/gift_box.h"
#include "home/stage/home_stage.h"

namespace cd::home {

class HallTab : public Tab {
 public:
  explicit HallTab(HomeController& home);

  void Open() override;
  /// Sets the stage up again and fetches the box; with `set_list` the box then opens.
  void GiftCheck(bool set_list);
  /// Puts the leader on the stage and nothing else: for a visit that opens no tab.
  void ShowLeader() { refresh_ = home_.Start(stage_.PlaceLeaderAlone()); }
  void ShowRoom(bool on) { view_.room.SetActive(on); }

  HomeStage& stage() { return stage_; }
  GiftBox& gift_box() { return gift_box_; }

 private:
  Routine GiftLoad(bool set_list);

  HomeController& home_;
  HallView view_;
  HomeStage stage_;
  GiftBox gift_box_;
  RoutineHandle refresh_;
};

}  // namespace cd::home

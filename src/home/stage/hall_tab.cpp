/*
 * Joins the stage and the present box to the hall's view, and refreshes both on each opening.
 */
#include "home/stage/hall_tab.h"

#include "home/menu/news_panel.h"

namespace cd::home {

// The view comes first because the stage and the box are built on it.
HallTab::HallTab(HomeController& home)
    : home_(home),
      view_(BuildHallView(home, {.gifts = [this] { gift_box_.Gift(); },
                                 .news = [&home] { home.news().Information(); },
                                 .tap_character = [this](int who) { stage_.CharaTap(who); },
                                 .tap_story = [this] { stage_.TapNext(); }})),
      stage_(home, view_),
      gift_box_(home, view_.gift_badge) {}

void HallTab::Open() {
  view_.news_button.SetActive(!home_.news().info_url().empty());
  home_.services.sound.PlayBGM(Bgm::Home);
  GiftCheck(/*set_list=*/false);
}

void HallTab::GiftCheck(bool set_list) {
  view_.gift_badge.node().SetActive(false);
  // Ends a refresh still under way, so two never run at once.
  refresh_.Stop();
  refresh_ = home_.Start(GiftLoad(set_list));
}

// The box is fetched only once the stage is set up.
Routine HallTab::GiftLoad(bool set_list) {
  co_await stage_.SetUp();
  co_await gift_box_.Fetch(set_list);
}

}  // namespace cd::home

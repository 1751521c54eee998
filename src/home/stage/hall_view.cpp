/*
 * Builds the home tab in two layers: a room with its own camera and sets, and a flat panel with
 * the tap areas, message boxes and buttons over it. The returned view pairs each set with its tap
 * areas, so that one arrangement can be switched as a whole.
 */
#include "home/stage/hall_view.h"

#include "engine/render/camera.h"
#include "shell/stage.h"

namespace cd::home {
namespace {

// The caption serves both as the name of the tap area and as the visible label.
Button& AddHallButton(Node& panel, float x, TexturePtr icon, const char* caption, Action action) {
  Button& button = AddTapArea(panel, {x, kHallButtonTop, kHallButtonSize, kHallButtonSize}, caption, std::move(action),
                              UiSound::Decide);
  AddPanel(button, {}, PanelStyle::Glass);
  AddPicture(button, {16, 5, 68, 68}, std::move(icon));
  AddLabel(button, {0, 70, 0, 26}, caption, {.size = theme::kSmall, .font = Font::Bold, .outlined = true});
  return button;
}

}  // namespace

HallView BuildHallView(HomeController& home, const HallActions& actions) {
  AssetManager& assets = home.services.assets;
  Node& room = home.node().AddChild("Hall");
  room.layer = kStageLayer;
  // Wide enough for two figures side by side.
  AddStageCamera(room, kStageLayer).field_of_view = 52;
  AddSet(assets, room, "Home");

  Node& panel = home.AddFirstPanel(HomeTab::Home, "Hall");
  // `who` is passed on to `tap_character`: 0 for the leader, 1 for the visitor.
  const auto figure = [tap = actions.tap_character](Node& parent, const char* name, float x, int who) {
    AddTapArea(parent, {x, 200, 220, 360}, name, [tap, who] { tap(who); });
  };
  Node& alone = AddGroup(panel, "Alone");
  figure(alone, "Leader", 160, 0);
  // The areas are 220 wide, so the leader's ends at 230 and leaves 80 before the visitor's at 310.
  Node& visit = AddGroup(panel, "Visit");
  figure(visit, "Leader", 10, 0);
  figure(visit, "Visitor", 310, 1);

  Node& story = AddTapArea(panel, {0, 556, 0, 0}, "TapNext", actions.tap_story).node();
  story.Get<Button>()->SetShaded(false);
  // Both message boxes take this same place, one over the other.
  const Area box{10, 36, -10, 170};
  Button& gifts = AddHallButton(panel, 426, assets.Ui("gift"), "プレゼント", actions.gifts);
  Text& badge = AddBadge(gifts, {64, -8, 44, 28}, {});
  // Stays hidden until there is something to show.
  badge.node().SetActive(false);
  return {
      .room = room,
      .figures = room.AddChild("Figures"),
      .alone = {&AddSet(assets, room, "Alone"), &alone},
      .visit = {&AddSet(assets, room, "Visit"), &visit},
      .story = story,
      .boxes = {AddMessageBox(story, box), AddMessageBox(story, box)},
      .gift_badge = badge,
      .news_button = AddHallButton(panel, 14, assets.Ui("icon_news"), "お知らせ", actions.news).node(),
  };
}

}  // namespace cd::home

/*
 * Builds the bonus's 3D room with its camera, and the interface layer that shows the camera's
 * picture behind the wheel, the prize and the curtains. Later siblings are drawn over earlier
 * ones, so the order of the calls is the order of depth. What must vanish separately has a group
 * of its own: the scenery goes behind the curtains, the spin group when the prize appears. The
 * caller gets references into these nodes and must not use them after the nodes are gone.
 */
#include "engine/render/camera.h"
#include "home/bonus/login_roulette.h"
#include "shell/stage.h"
#include "ui/motion.h"

namespace cd::home {
namespace {

Node& AddPrizePanel(Node& layer, AssetManager& assets, Action finish) {
  Node& prize = AddPanel(layer, {50, 520, 440, 380}, PanelStyle::Framed, "Prize");
  AddHeading(prize, {24, 18, -24, 42}, "本日の贈り物");
  Image& rays = AddPicture(prize, {125, 52, 190, 190}, assets.Ui("rays"));
  rays.color = theme::kGold;
  rays.node().Add<Rotate>(12.0f);
  AddPicture(prize, {164, 91, 112, 112}, assets.Ui("gem"));
  AddButton(prize, {110, 296, 220, 56}, "受け取る", std::move(finish));
  // Stays hidden until the wheel has stopped and the prize text is filled in.
  prize.SetActive(false);
  return prize;
}

}  // namespace

RouletteView BuildRouletteView(HomeController& home, Action stop, Action finish) {
  AssetManager& assets = home.services.assets;
  Node& room = home.node().AddChild("BonusRoom");
  room.layer = kBonusLayer;
  AddSet(assets, room, "Bonus");
  Node* keeper = assets.Instantiate("prefabs", "Host/hk", room);
  // It looks down, so that the keeper stands above the wheel.
  Camera& camera = AddStageCamera(room, kBonusLayer);
  camera.node().SetLocalPosition({0, 2.2f, 8.2f});
  camera.node().LookAt({0, -0.25f, 0});

  Node& layer = AddDim(home.modal_layer(), "LoginBonus", 0);
  Node& scenery = AddGroup(layer, "Scenery");
  AddCameraView(scenery, {}, camera);
  // The floor fades into the dark before its edge comes into view.
  AddGroup(scenery, "Shade", {0, 560, 0, 260})
      .Add<Box>(BoxStyle{.top = theme::kNight.WithAlpha(0), .bottom = theme::kNight});
  // Begins at 818, two units above the shade's end at 560 + 260 = 820, so that no gap shows
  // between them.
  AddShape(scenery, {0, 818, 0, 0}, theme::kNight, 0);
  AddTitleBar(scenery, "ログインボーナス");

  Node& spin = AddGroup(layer, "Spin");
  AddGlow(spin, {20, 412, 500, 500});
  Node& wheel = AddPicture(spin, {70, 462, 400, 400}, assets.Ui("roulette")).node();
  wheel.name = "Wheel";
  // A sibling of the wheel, not its child, so it stands still while the wheel turns. Both are
  // centred on x = 270.
  AddPicture(spin, {238, 432, 64, 64}, assets.Ui("roulette_pin")).node().name = "WheelPointer";
  Button& stop_button = AddButton(spin, {140, 878, 260, 62}, "ストップ", std::move(stop));
  stop_button.node().SetActive(false);

  Node& prize = AddPrizePanel(layer, assets, std::move(finish));
  Text& prize_text = AddLabel(prize, {24, 236, -24, 44}, {}, {.size = 28, .font = Font::Bold});
  // The curtains start just outside the screen's sides, where DrawCurtains places them when open,
  // and come last so that they cover the rest.
  Node& left = AddPicture(layer, {-270, 0, 270, 960}, assets.Ui("curtain")).node();
  Node& right = AddPicture(layer, {540, 0, 270, 960}, assets.Ui("curtain")).node();
  right.SetLocalScale({-1, 1, 1});
  // Filled by position, in the order of the struct's members. Several neighbours are plain nodes,
  // so swapping two would still compile.
  return {layer, room, scenery, spin, wheel, stop_button, prize, prize_text, {&left, &right}, keeper};
}

}  // namespace cd::home

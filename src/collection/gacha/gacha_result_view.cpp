// The controls and panels over the cards of a draw.
#include "collection/gacha/gacha_controller.h"
#include "ui/motion.h"

namespace cd::collection {
namespace {

// Shared by the buttons that turn all cards and that lead back, and by OK on the character panel.
// The first two are never offered together: OfferReturn hides one as it shows the other.
constexpr Area kMainButton{130, 846, 280, 64};

// Built hidden and reused for each character; ShowCharacter fills in the name and figure and shows
// it.
Node& AddCharaPanel(AssetManager& assets, Node& screen, GachaController& gacha) {
  Node& panel = AddDim(screen, "NewCharacter", 0);
  panel.SetActive(false);
  AddBackdrop(panel);
  AddRays(assets, panel, {270, 440}, 1000, theme::kGold.WithAlpha(0.6f));
  AddGlow(panel, {20, 190, 500, 500}, theme::kAmber);
  Image& circle = AddPicture(panel, {40, 210, 460, 460}, assets.Ui("magic_circle"));
  circle.color = theme::kPaleGold.WithAlpha(0.5f);
  circle.node().Add<Rotate>(-40.0f);
  AddHeading(panel, {0, 70, 0, 64}, "NEW CHARACTER", theme::kHuge);
  AddDivider(panel, 142, 60);
  AddButton(panel, kMainButton, "OK", [&panel, &gacha] {
    // Hides before asking for the next character, which may show this same panel again. In the
    // other order a queued character would vanish at once.
    panel.SetActive(false);
    gacha.CharaDialogClose();
  });
  return panel;
}

}  // namespace

// Runs while GachaController::OnCreated is still filling gacha_objs_, so the controller's view
// does not exist yet. Here gacha may serve for its node and be captured for later presses, but
// none of its methods that use the view may be called.
GachaResultView BuildGachaResultView(Services& services, GachaController& gacha) {
  Node& scene = gacha.node();
  auto& room = scene.AddChild("Room").Add<WitchRoom>(services.assets, "Gacha", "タップして星を詠む");
  Node& screen = AddCanvas(scene, "Result");
  Node& words = AddGroup(screen, "CardWords");
  auto& table = scene.AddChild("Table").Add<CardTable>(services, room.veil(), words);

  Node& controls = AddGroup(screen, "Controls");
  // Stays hidden until StartAnim has dealt the cards, so nobody can turn them all before they
  // exist.
  controls.SetActive(false);
  AddHeading(controls, {0, 56, 0, 56}, "ガチャ結果", 38);
  AddDivider(controls, 122, 90);
  Text& hint = AddLabel(controls, {0, 786, 0, 32}, "カードをタップしてめくりましょう", {.outlined = true});
  Button& all_open =
      AddButton(controls, kMainButton, "すべてめくる", [&gacha] { gacha.AllOpen(); }, {.icon = Icon::Cards});
  Button& finish = AddButton(controls, kMainButton, "戻る", [&gacha] { gacha.FinishGacha(); }, {.icon = Icon::Home});
  finish.node().SetActive(false);

  // The 72 pixels below the sheet hold the close button, which runs from y 630 to 686 of 712.
  const Modal detail = AddModal(screen, "CardDetail", CardSheet::kSize + Vec2(0, 72));
  // Copied into the returned view. It refers to its nodes instead of owning them, so the copy
  // fills the same panel.
  const CardSheet sheet(services, detail.panel);
  AddButton(detail.panel, {134, CardSheet::kSize.y - 10, 200, 56}, "閉じる",
            [&root = detail.root] { root.SetActive(false); },
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});

  Node& chara_panel = AddCharaPanel(services.assets, screen, gacha);
  auto& figure = AddGroup(chara_panel, "Figure", {0, 160, 540, 540}).Add<home::FigureView>(services);
  Node& plate = AddPanel(chara_panel, {60, 690, -60, 128});
  AddLabel(plate, {20, 76, -20, 30}, "が仲間になりました！");
  return {.room = room,
          .table = table,
          .controls = controls,
          .hint = hint,
          .all_open = all_open.node(),
          .finish = finish.node(),
          .detail = detail.root,
          .sheet = sheet,
          .chara_panel = chara_panel,
          .chara_name = AddHeading(plate, {20, 20, -20, 54}, {}, 38),
          .chara_figure = figure};
}

}  // namespace cd::collection

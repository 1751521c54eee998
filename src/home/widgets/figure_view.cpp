/*
 * Shows a 3D model inside a flat panel by standing it in a studio of its own, which a camera films
 * into the widget. The studio lives beside the canvas, not under the view's node, so the view
 * switches it on and off itself.
 */
#include "home/widgets/figure_view.h"

#include "engine/render/camera.h"
#include "shell/stage.h"
#include "ui/motion.h"

namespace cd::home {

void FigureView::OnCreated() {
  Node& scene = *node().GetInParents<Canvas>()->node().parent();
  // Added before the children are counted, so it counts itself: as the fourth child it stands at x
  // = 400.
  studio_ = scene.AddChild("Studio");
  // Each view has a place of its own, out of the others' sight.
  studio_->SetLocalPosition({100.0f * static_cast<float>(scene.child_count()), 0, 0});
  holder_ = studio_->AddChild("Figure");
  // Figures stand half turned away; this brings most of the face back.
  holder_->SetLocalEuler({0, 28, 0});
  Camera& camera = AddStageCamera(*studio_, kPanelLayer);
  camera.field_of_view = 25;
  camera.clear_color.reset();
  AddCameraView(node(), {}, camera);
  studio_->SetActive(false);
}

void FigureView::OnEnabled() { studio_->SetActive(true); }

void FigureView::OnDisabled() {
  // The studio may already be gone, as it is no child of this node.
  if (studio_) studio_->SetActive(false);
}

void FigureView::Show(int chara_id) {
  // Stopped first, or an earlier load could still add its figure beside the new one.
  StopAllRoutines();
  holder_->DestroyChildren();
  Start(Load(chara_id));
}

Routine FigureView::Load(int chara_id) {
  // With the holder's 28 degrees the figure ends up turned by -17.
  co_await services_.dialogs.CharacterLoad(services_.data.chara_code(chara_id), holder_,
                                           {.layer = kPanelLayer, .scale = Vec3(1.1f), .angles = {0, -45, 0}});
}

void CharacterReveal::Show(const Data& data, int chara_id, std::string text) const {
  // Shown first, because the figure's view must be on before it can load.
  root.SetActive(true);
  name.SetText(data.chara_name(chara_id));
  caption.SetText(std::move(text));
  figure.Show(chara_id);
}

CharacterReveal AddCharacterReveal(Parent parent, Services& services, std::string title) {
  const Modal modal = AddModal(parent, "CharacterReveal", {480, 700}, std::move(title));
  Image& rays = AddPicture(modal.panel, {50, 80, 380, 380}, services.assets.Ui("rays"));
  rays.color = theme::kGold.WithAlpha(0.55f);
  rays.node().Add<Rotate>();
  auto& figure = AddGroup(modal.panel, "Figure", {50, 80, 380, 380}).Add<FigureView>(services);
  Text& name = AddHeading(modal.panel, {24, 464, -24, 48}, {}, 34);
  Text& caption = AddLabel(AddPanel(modal.panel, {30, 520, -30, 76}, PanelStyle::Inset), {12, 4, -12, -4});
  AddButton(modal.panel, {140, 614, 200, 56}, "OK", [&root = modal.root] { root.SetActive(false); });
  return {modal.root, name, caption, figure};
}

}  // namespace cd::home

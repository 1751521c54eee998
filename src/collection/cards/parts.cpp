#include "collection/cards/parts.h"

#include "engine/core/tween.h"
#include "ui/motion.h"

namespace cd::collection {

void SetSelected(Button& tab, bool selected) {
  SetStyle(tab, selected ? ButtonStyle::Selected : ButtonStyle::Secondary);
  tab.SetInteractable(!selected);
}

void AddHint(Parent parent, home::Guide guide, home::Guides& guides, std::string text) {
  Box& plate = AddShape(parent, {30, WidgetOf(parent.node).size().y - 58, -30, 46}, theme::kNight.WithAlpha(0.92f), 12);
  AddHighlight(plate).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  AddLabel(plate, {10, 0, -10, 0}, std::move(text), {.font = Font::Bold, .color = theme::kPaleGold});
  guides.Bind(guide, plate.node());
}

void PointAtRow(ScrollView& list, std::string_view name, AssetManager& assets) {
  Node& rows = list.content();
  const auto is_row = [name](const Node& row) { return row.name == name && !row.doomed(); };
  auto children = rows.children();
  const auto row = std::ranges::find_if(children, is_row);
  if (row == children.end()) return;
  rows.Get<Layout>()->Apply();
  // Under the last row, the hand lies above all the others.
  home::AddPointer(*row, {}, assets.Ui("hand")).SetParent(rows.child(rows.child_count() - 1), Keep::World);
}

Flourish& Flourish::AddTo(Parent parent, Area area, std::string word) {
  constexpr int kSparks = 10;
  Node& root = AddGroup(parent, "Flourish", area);
  const Vec2 size = WidgetOf(root).size();
  AddGlow(root, {});
  Node& ring = AddGroup(root, "Sparks");
  ring.Add<Rotate>(6.0f);
  for (int spark = 0; spark < kSparks; ++spark) {
    const float angle = glm::radians(360.0f * static_cast<float>(spark) / kSparks);
    const Vec2 at = size / 2.0f + Vec2(std::cos(angle), std::sin(angle)) * size.y * (spark % 2 == 0 ? 0.42f : 0.3f);
    AddIcon(ring, {at.x - 14, at.y - 14, 28, 28}, Icon::Star, theme::kPaleGold);
  }
  AddHeading(root, {}, std::move(word), theme::kHuge).outline = 4;
  root.SetActive(false);
  return root.Add<Flourish>();
}

void Flourish::Play() {
  StopAllRoutines();
  node().SetActive(true);
  Start(Shine());
}

Routine Flourish::Shine() {
  constexpr float kRise = 0.35f;
  constexpr float kFade = 0.4f;
  constexpr float kLength = 1.5f;
  for (float time = 0; time < kLength; time += engine().time().delta()) {
    node().SetLocalScale(Vec3(0.3f + 0.7f * Evaluate(Ease::OutBack, std::min(1.0f, time / kRise))));
    WidgetOf(node()).alpha = std::min(1.0f, (kLength - time) / kFade);
    co_await NextFrame();
  }
  node().SetActive(false);
}

}  // namespace cd::collection

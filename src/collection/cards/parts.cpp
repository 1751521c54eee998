/*
 * Builds small pieces of interface onto nodes that the caller supplies. Tabs, hints and row
 * pointers are made by free functions that keep no state. Flourish is a component that AddTo
 * creates hidden; each Play shows it and runs one tween over its scale and opacity, which hides it
 * again at the end.
 */
#include "collection/cards/parts.h"

#include "ui/motion.h"

namespace cd::collection {

void SetSelected(Button& tab, bool selected) {
  SetStyle(tab, selected ? ButtonStyle::Selected : ButtonStyle::Secondary);
  tab.SetInteractable(!selected);
}

void AddHint(Parent parent, home::Guide guide, home::Guides& guides, std::string text) {
  // The height of the parent is read once, here, so it must already have its size. A top of 58
  // above the foot and a height of 46 leave 12 free below.
  Box& plate = AddShape(parent, {30, WidgetOf(parent.node).size().y - 58, -30, 46}, theme::kNight.WithAlpha(0.92f), 12);
  AddHighlight(plate).node().Add<Flashing>(0.7f, /*time_equal=*/true);
  AddLabel(plate, {10, 0, -10, 0}, std::move(text), {.font = Font::Bold, .color = theme::kPaleGold});
  guides.Bind(guide, plate.node());
}

bool PointAtRow(ScrollView& list, std::string_view name, AssetManager& assets, bool with_hand) {
  Node& rows = list.content();
  // Rows already marked for destruction can still be among the children, under the same name as
  // their replacements, so they are passed over.
  const auto is_row = [name](const Node& row) { return row.name == name && !row.doomed(); };
  auto children = rows.children();
  const auto row = std::ranges::find_if(children, is_row);
  if (row == children.end()) return false;
  // Places the rows now, because Reveal and the pointer both go by where the row lies.
  rows.Get<Layout>()->Apply();
  list.Reveal(WidgetOf(*row));
  // Under a plain node the hand takes no place in the list, lies above every row and is never culled with one.
  home::AddPointer(*row, {}, with_hand ? assets.Ui("hand") : nullptr).SetParent(rows.AddChild("Pointers"), Keep::World);
  return true;
}

Flourish& Flourish::AddTo(Parent parent, std::string word, AssetManager& assets) {
  constexpr int kSparks = 12;
  constexpr float kSize = 480;
  Node& root = AddGroup(parent, "Flourish");
  AddShape(root, {}, theme::kNight.WithAlpha(0.7f), 0);
  Node& burst = AddGroup(root, "Burst", {30, 110, kSize, kSize});
  Image& rays = AddPicture(burst, {}, assets.Ui("rays"));
  rays.color = theme::kGold;
  rays.node().Add<Rotate>(12.0f);
  Node& ring = AddGroup(burst, "Sparks");
  ring.Add<Rotate>(6.0f);
  for (int spark = 0; spark < kSparks; ++spark) {
    const float angle = glm::radians(360.0f * static_cast<float>(spark) / kSparks);
    // Stars alternate between two rings. Star 0 lies at angle 0 and 0.42 * 480 = 201.6 from the
    // centre, star 1 at 30 degrees and 144. Taking off 18 centres each 36-wide picture on its
    // point.
    const Vec2 at = kSize * (0.5f + Vec2(std::cos(angle), std::sin(angle)) * (spark % 2 == 0 ? 0.42f : 0.3f));
    AddPicture(ring, {at.x - 18, at.y - 18, 36, 36}, assets.Ui("star"));
  }
  AddHeading(burst, {}, std::move(word), 68).outline = 5;
  root.SetActive(false);
  return root.Add<Flourish>(burst);
}

void Flourish::Play() {
  constexpr float kRise = 0.35f;
  constexpr float kFade = 0.4f;
  constexpr float kLength = 1.5f;
  const auto show = [this](float time) {
    // The scale starts at 0.3, overshoots and settles at 1 after 0.35 seconds. The opacity stays
    // at 1 until 1.1 seconds, is 0.5 at 1.3 and reaches 0 at 1.5.
    burst_.SetLocalScale(0.3f + 0.7f * Evaluate(Ease::OutBack, std::min(1.0f, time / kRise)));
    WidgetOf(node()).alpha = std::min(1.0f, (kLength - time) / kFade);
  };
  node().SetActive(true);
  // Sets the first frame at once, since an earlier run has left the node at full scale and no
  // opacity.
  show(0);
  // If left running, an earlier tween would hide the node in the middle of this run when it
  // completed.
  shine_.Kill();
  // Unlike a routine, a tween gets to its end even if the screen is left meanwhile.
  shine_ = TweenFloat(*this, 0.0f, kLength, kLength, show).SetEase(Ease::Linear).OnComplete([this] {
    node().SetActive(false);
  });
}

}  // namespace cd::collection

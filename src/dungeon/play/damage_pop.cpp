#include "dungeon/play/damage_pop.h"

#include <ranges>

#include "dungeon/play/bar_spacing.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/small_components.h"

namespace cd::dungeon {
namespace {

constexpr float kNumberSize = 30;
/// Over the body and under its HP bar, as a share of the model's height.
constexpr float kStandsAt = 0.7f;

Color ColourOf(PopKind kind) {
  switch (kind) {
    case PopKind::Blow: return theme::kPaleGold;
    case PopKind::Wound: return theme::kRed;
    case PopKind::Heal: return theme::kGoodText;
  }
  return theme::kText;
}

}  // namespace

void PopNumber(GameController& game, const PlayerImage& image, std::int64_t amount, PopKind kind) {
  if (amount == 0 || !game.display || !game.scene.main_camera) return;
  Node& bars = game.display->hp_bars();
  // The numbers still shown, newest first, with the new one at their head.
  std::vector<DamagePop*> shown;
  // Kept by the canvas, which also holds the hidden bars of every floor built so far.
  std::vector<Handle<DamagePop>>& pops = bars.Get<BarSpacing>()->pops();
  for (const Handle<DamagePop>& older : pops | std::views::reverse) {
    if (older && !older->node().doomed()) shown.push_back(older.get());
  }
  Node& root = AddGroup(bars, "DamagePop", {0, 0, 160, 44});
  DamagePop& pop = root.Add<DamagePop>(*game.scene.main_camera);
  pops.emplace_back(pop);
  pop.owner = image.node();
  shown.insert(shown.begin(), &pop);
  pop.damagetext = root;
  pop.pos = image.direct().position() + image.top() * kStandsAt;
  pop.drect = WidgetOf(root);
  const bool gain = kind == PopKind::Heal;
  const TextStyle style{.size = kNumberSize, .font = Font::Bold, .color = ColourOf(kind), .outlined = true};
  pop.dtext = AddLabel(root, {}, gain ? "" : fmt::format("{}", amount), style);
  pop.htext = AddLabel(root, {}, gain ? fmt::format("+{}", amount) : "", style);
  (gain ? pop.dtext : pop.htext)->node().SetActive(false);
  pop.width = (gain ? pop.htext : pop.dtext)->PreferredSize().x;
  MakeRoom(shown, bars.Get<BarSpacing>()->Places());
}

}  // namespace cd::dungeon

/*
 * Plays a one-second overlay in a group of its own under the cut-in node: a dark band, rays tinted
 * by the concept's type, and the card with its remaining uses. In the first half second the group
 * fades in while the card grows from 0.8 to full size. In the second it fades out under a glow
 * while the card swells to 1.15.
 */
#include "dungeon/combat/cut_in.h"

#include "engine/core/tween.h"
#include "shell/services.h"
#include "ui/card_labels.h"
#include "ui/card_picture.h"
#include "ui/motion.h"

namespace cd::dungeon {
namespace {

constexpr Area kCard{120, 200, card_picture::kSize.x, card_picture::kSize.y};
constexpr float kHalfSeconds = 0.5f;

}  // namespace

Routine PlayCutIn(GameController& game, ConceptSlot slot) {
  AssetManager& assets = game.services.assets;
  const Color color = theme::kKindColors.at(static_cast<std::size_t>(concept_type(slot.id)));
  const Handle<Node> panel = AddGroup(*game.battle_ui.cut_in, "CutIn");
  // Runs when the routine's frame goes away, so the group is removed after a normal end and also
  // when the routine is dropped halfway.
  const ScopeExit remove([panel] { Destroy(panel); });

  AddShape(*panel, {0, 290, 0, 240}, theme::kNight.WithAlpha(0.7f), 0);
  Image& rays = AddPicture(*panel, {-30, 110, 600, 600}, assets.Ui("rays"));
  rays.color = color;
  rays.node().Add<Rotate>(8.0f);
  Image& card = AddPicture(*panel, kCard, assets.GetSpriteFromOneBundle(fmt::format("concept{}", slot.id), true));
  AddLabel(card, SocketOn(kCard.w), std::to_string(slot.mp),
           {.size = theme::kHeading, .font = Font::Bold, .outlined = true});

  Widget& widget = WidgetOf(*panel);
  const auto fade = [&widget](float alpha) { widget.alpha = alpha; };
  fade(0.0f);
  card.node().SetLocalScale(0.8f);
  // Both tweens take 0.3 of the 0.5 seconds awaited below, so the card rests for about 0.2 seconds
  // before it fades.
  TweenFloat(widget, 0.0f, 1.0f, 0.3f, fade);
  TweenScale(widget, card.node(), Vec3(1.0f), 0.3f).SetEase(Ease::OutBack);
  co_await Seconds(kHalfSeconds);

  AddGlow(card, {-60, -60, kCard.w + 120, kCard.h + 120}, theme::kPaleGold.WithAlpha(0.6f));
  TweenFloat(widget, 1.0f, 0.0f, kHalfSeconds, fade);
  TweenScale(widget, card.node(), Vec3(1.15f), kHalfSeconds);
  co_await Seconds(kHalfSeconds);
}

}  // namespace cd::dungeon

/*
 * Model, HP bar and position are kept in step with an actor's record here. Slides and jumps run as
 * tweens that can outlast the body, so their updates check for it each time and the tween still
 * runs to its end.
 */
#include "dungeon/actors/body.h"

#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "engine/core/tween.h"

namespace cd::dungeon {
namespace {

constexpr float kHopHeight = 2.0f;
constexpr float kHopSeconds = 0.5f;

}  // namespace

void Animate(Actor& actor, std::string_view state) {
  if (actor.pi) actor.pi->PlayAnim(state);
}

void Face(Actor& actor, DirectionCode direction) {
  actor.now_direction = direction;
  if (actor.pi) actor.pi->SetDirection(direction);
}

void TakeAim(GameController& game, Actor& actor, const Aim& aim) {
  actor.masu_count = aim.distance;
  actor.attack_masu = aim.masu;
  actor.next_attack = AimedDamage(game.random(), actor, aim.distance);
  Face(actor, aim.direction);
}

void Glide(GameController& game, Actor& actor, float seconds, std::function<void()> arrive) {
  // The goal is read at every update, since a warp may give the actor another square on the way.
  const auto place = [&actor, from = actor.position()](float progress) {
    if (!actor.body) return;
    const Vec3 at = Lerp(from, actor.now_masu->position(), progress);
    // Height is left alone, so a hop can play during a glide.
    actor.body->SetPosition({at.x, actor.body->position().y, at.z});
  };
  if (seconds > 0.0f) {
    actor.glide = TweenFloat(game, 0.0f, 1.0f, seconds, place).SetEase(Ease::Linear).OnComplete(std::move(arrive));
  } else {
    place(1.0f);
    arrive();
  }
}

Routine Hop(GameController& game, Actor& actor) {
  const auto lift = [&actor, ground = actor.position().y](float progress) {
    if (!actor.body) return;
    const Vec3 at = actor.body->position();
    // The parabola is 0 at both ends and peaks halfway, where 4 * 2 * 0.5 * 0.5 gives a height of
    // 2.
    actor.body->SetPosition({at.x, ground + 4.0f * kHopHeight * progress * (1.0f - progress), at.z});
  };
  co_await TweenFloat(game, 0.0f, 1.0f, kHopSeconds, lift).SetEase(Ease::Linear);
}

void AttachHpBar(GameController& game, Actor& actor, int level) {
  actor.hps = CreateHpBar(game, *actor.pi);
  actor.hps->SetMaxHp(actor.max_hp);
  actor.hps->SetHp(actor.hp);
  actor.hps->SetLevel(level);
}

std::int64_t LoseHp(Actor& actor, std::int64_t amount) {
  // A negative amount heals. At 90 of 100 HP, -30 is cut to -10 and HP ends at 100. Damage has no
  // such limit, so HP can fall below zero.
  const std::int64_t taken = std::max(amount, actor.hp - actor.max_hp);
  actor.hp -= taken;
  if (actor.visible && actor.hps) actor.hps->SkillDamaged(taken);
  return taken;
}

}  // namespace cd::dungeon

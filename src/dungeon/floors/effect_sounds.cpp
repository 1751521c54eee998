#include "dungeon/floors/effect_sounds.h"

#include <algorithm>
#include <array>

namespace cd::dungeon {
namespace {

struct EffectCue {
  Effect effect;
  Se se_num;
};

// All sound at once, as the effect appears. Blows that land sound as hits, blades as swings, blasts as explosions, a
// monster's end as a break and whatever appears from nowhere as a summon. A monster's blow on the player is heard
// through its swing and the effect sound "damaged", which its caller plays.
constexpr std::array kEffectCues = {
    EffectCue{Effect::Cut, Se::Hit},
    EffectCue{Effect::Spirit, Se::Hit},
    EffectCue{Effect::GoldHit, Se::Hit},
    EffectCue{Effect::SilverHit, Se::Hit},
    EffectCue{Effect::HeavyHit, Se::Hit},
    EffectCue{Effect::Hit, Se::Hit},
    EffectCue{Effect::CriticalHit, Se::Hit},
    EffectCue{Effect::MagicHit, Se::Hit},
    EffectCue{Effect::FieryHit, Se::Hit},
    EffectCue{Effect::ItemHit, Se::Hit},
    EffectCue{Effect::IcyHit, Se::Hit},
    EffectCue{Effect::Sweep, Se::Swing},
    EffectCue{Effect::WideSwing, Se::Swing},
    EffectCue{Effect::Meteor, Se::Explosion},
    EffectCue{Effect::Explosion, Se::Explosion},
    EffectCue{Effect::MineBlast, Se::Explosion},
    EffectCue{Effect::BossEnd, Se::Explosion},
    EffectCue{Effect::EnemyEnd, Se::Break},
    EffectCue{Effect::Appear, Se::Summon},
    EffectCue{Effect::Raising, Se::Summon},
};

}  // namespace

std::optional<ActiveSe::Cue> EffectSound(Effect effect) {
  const auto found = std::ranges::find(kEffectCues, effect, &EffectCue::effect);
  if (found == kEffectCues.end()) return std::nullopt;
  return ActiveSe::Cue{.se_num = found->se_num};
}

void AddSound(Node& node, SoundManager& sound, ActiveSe::Cue cue) { node.Add<ActiveSe>(sound, std::move(cue)); }

}  // namespace cd::dungeon

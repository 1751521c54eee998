// The HP bar that floats over a monster or an object, with a trail that shows what was just lost.
#pragma once

#include <cstdint>

#include "engine/core/node.h"

namespace cd::dungeon {

class GameController;

class HPSlider : public Component {
 public:
  /// 0 shows no level.
  void SetLevel(int lv);
  void SetMaxHp(std::int64_t max);
  void SetHp(std::int64_t value);
  void ChangeColor(Color color);
  /// The trail stays for a moment before it catches up. A negative amount heals.
  void SkillDamaged(std::int64_t damage);
};

/// A hidden bar on the battle display that follows `body`. Show, hide and destroy it by its node.
HPSlider& CreateHpBar(GameController& game, Node& body);

}  // namespace cd::dungeon

// The HP bar that floats over a monster or an object, with a trail that shows what was just lost.
#pragma once

#include <cstdint>

#include "dungeon/play/bar_spacing.h"
#include "engine/core/node.h"

namespace cd {
class Camera;
class Gauge;
class Text;
}  // namespace cd

namespace cd::dungeon {

class GameController;
class PlayerImage;

class HPSlider : public Component {
 public:
  HPSlider(const Camera& camera, PlayerImage& owner);

  /// 0 shows no level.
  void SetLevel(int lv);
  void SetMaxHp(std::int64_t max);
  void SetHp(std::int64_t value);
  void ChangeColor(Color color);
  /// Larger and framed in gold, so that the boss's bar stands out among the others.
  void ShowAsBoss();
  /// The trail stays for a moment before it catches up. A negative amount heals.
  void SkillDamaged(std::int64_t damage);
  /// The trail catches up at once.
  void Damaged(std::int64_t damage);
  void Healed(std::int64_t amount);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void LateUpdate() override;

  /// Puts it over the head of what it follows. `BarSpacing` calls it once a frame.
  void Chase();
  /// The bar and its level, if it shows one, where they stand now.
  Footprint footprint() const;
  /// Where what it follows is drawn, on the canvas.
  Footprint owner_footprint() const;
  const PlayerImage* owner() const;

 private:
  void ShowHp();

  const Camera& camera_;
  Handle<PlayerImage> owner_;
  /// The canvas's, which walks only the bars shown.
  BarSpacing* spacing_ = nullptr;
  int made_ = 0;
  Gauge* hp_slider_ = nullptr;
  Gauge* hp_slider_damage_ = nullptr;
  Text* hp_txt_ = nullptr;
  std::int64_t hp_max_ = 1;
  std::int64_t hp_ = 1;
  /// Above 0 the trail is held for so many seconds; from -1 to 0 it catches up.
  float damage_wait_ = 0.0f;
  bool skill_damage_ = false;
};

/// A hidden bar on the battle display that follows `owner`. Show, hide and destroy it by its node.
HPSlider& CreateHpBar(GameController& game, PlayerImage& owner);

}  // namespace cd::dungeon

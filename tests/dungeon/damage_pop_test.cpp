#include "dungeon/play/damage_pop.h"

#include <gtest/gtest.h>

#include "dungeon/play/bar_spacing.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/small_components.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class DamagePops : public PlayTest {
 protected:
  /// The numbers over that figure, oldest first.
  std::vector<const DamagePop*> Over(const PlayerImage& figure) const {
    std::vector<const DamagePop*> pops;
    for (const Node& child : game().display->hp_bars().children()) {
      const DamagePop* pop = child.doomed() ? nullptr : child.Get<DamagePop>();
      if (pop && pop->owner.get() == &figure.node()) pops.push_back(pop);
    }
    return pops;
  }
};

TEST_F(DamagePops, NumbersOfOneFigureStandClearOfEachOtherWhileTheyShow) {
  Play({"@a.."});
  const PlayerImage& hero = *floor().pi;
  const PlayerImage& slime = *floor().enemies.front()->pi;
  // A blow and the heal right after it, one more blow while both rise, and the slime's own number at the same time.
  const std::vector<std::pair<float, std::function<void()>>> script{
      {0.0f, [&] { SetHp(game(), -30); }},
      {0.06f, [&] { SetHp(game(), 20); }},
      {0.5f,
       [&] {
         SetHp(game(), -5);
         PopNumber(game(), slime, 12, PopKind::Blow);
       }},
  };
  const float frame_time = 1.0f / static_cast<float>(quest.engine().time().target_frame_rate);
  auto next = script.begin();
  int frames_with_two = 0;
  for (float time = 0; time < 2.0f; time += frame_time) {
    for (; next != script.end() && next->first <= time + frame_time / 2; ++next) next->second();
    quest.Step();
    const std::vector<const DamagePop*> pops = Over(hero);
    if (pops.size() > 1) ++frames_with_two;
    for (std::size_t i = 1; i < pops.size(); ++i) {
      const float gap = pops[i - 1]->node().position().y - pops[i]->node().position().y;
      EXPECT_GE(gap, DamagePop::kRow - 0.01f) << time << " s, numbers " << i - 1 << " and " << i;
    }
    for (const DamagePop* pop : Over(slime)) EXPECT_EQ(pop->lift, 0) << time << " s";
  }
  // Two or three numbers are up together for most of the time.
  EXPECT_GT(frames_with_two, 0.75f / frame_time);
  EXPECT_TRUE(Over(hero).empty());
}

TEST_F(DamagePops, NumbersOfACrowdNeverCoverEachOther) {
  Play({"aaa", "a@a", "aaa", "aaa"});
  std::vector<const PlayerImage*> figures{floor().pi.get()};
  for (const auto& enemy : floor().enemies) figures.push_back(enemy->pi.get());
  const auto shown = [&] {
    std::vector<const DamagePop*> pops;
    for (const Node& child : game().display->hp_bars().children()) {
      const DamagePop* pop = child.doomed() ? nullptr : child.Get<DamagePop>();
      if (pop) pops.push_back(pop);
    }
    return pops;
  };
  // A blast over all of them, one figure after another, and then again while the first numbers still rise.
  for (int round = 0; round < 2; ++round) {
    for (const PlayerImage* figure : figures) {
      PopNumber(game(), *figure, 30 + round, PopKind::Blow);
      quest.Step();
    }
  }
  // Figures sway as they stand, and their numbers with them, so two of different figures may close in a little.
  constexpr float kSway = 4;
  bool met = false;
  for (int frame = 0; frame < 90; ++frame) {
    const std::vector<const DamagePop*> pops = shown();
    for (std::size_t i = 0; i < pops.size(); ++i) {
      for (std::size_t j = i + 1; j < pops.size(); ++j) {
        const Vec2 a = pops[i]->screen_point();
        const Vec2 b = pops[j]->screen_point();
        const bool across = std::abs(a.x - b.x) * 2 < pops[i]->width + pops[j]->width;
        met |= across;
        if (across)
          EXPECT_GE(std::abs(a.y - b.y), DamagePop::kRow - kSway) << "frame " << frame << ": " << i << ", " << j;
      }
    }
    quest.Step();
  }
  EXPECT_TRUE(met) << "the crowd stands in columns on the screen";
}

TEST_F(DamagePops, NumbersRiseClearOfTheBarsOfOtherFigures) {
  // A column of monsters before the hero, as an area attack or a boss with its guardians leaves them.
  Play({".a.", "aaa", ".a.", ".@."});
  quest.Step();
  std::vector<const PlayerImage*> figures{floor().pi.get()};
  for (const auto& enemy : floor().enemies) figures.push_back(enemy->pi.get());
  for (const PlayerImage* figure : figures) {
    PopNumber(game(), *figure, 36, PopKind::Blow);
    quest.Step();
  }
  PopNumber(game(), *floor().pi, 40, PopKind::Heal);
  // Figures sway as they stand, and their numbers and bars with them.
  constexpr float kSway = 4;
  int crossings = 0;
  for (int frame = 0; frame < 60; ++frame) {
    quest.Step();
    for (const Node& pop_node : game().display->hp_bars().children()) {
      const DamagePop* pop = pop_node.doomed() ? nullptr : pop_node.Get<DamagePop>();
      if (!pop) continue;
      const Vec2 at = pop->screen_point();
      const float half_height = (pop->dtext->node().active() ? pop->dtext : pop->htext)->PreferredSize().y / 2;
      for (const Node& bar_node : game().display->hp_bars().children()) {
        const HPSlider* bar = bar_node.Get<HPSlider>();
        if (!bar || !bar_node.active_in_hierarchy() || &bar->owner()->node() == pop->owner.get()) continue;
        const Footprint place = bar->footprint();
        const Vec2 min = Vec2(place.min) + kDesignSize / 2.0f;
        const Vec2 max = Vec2(place.max) + kDesignSize / 2.0f;
        if (max.x <= at.x - pop->width / 2 || at.x + pop->width / 2 <= min.x) continue;
        ++crossings;
        EXPECT_TRUE(at.y - half_height >= max.y - kSway || at.y + half_height <= min.y + kSway)
            << "frame " << frame << ": a number at " << at.y << " on a bar from " << min.y << " to " << max.y;
      }
    }
  }
  EXPECT_GT(crossings, 0) << "numbers and bars stand in one column on the screen";
}

TEST_F(DamagePops, TheOlderNumbersOfAFigureRiseClearOfItsOwnBar) {
  Play({".a.", "...", ".@."});
  quest.Step();
  const PlayerImage& slime = *floor().enemies.front()->pi;
  const HPSlider& bar = *floor().enemies.front()->hps;
  // Blows in a row, as a combo or an area attack leaves them, each pushing the older ones up.
  for (int blow = 0; blow < 3; ++blow) {
    PopNumber(game(), slime, 10 + blow, PopKind::Blow);
    quest.Step(2);
  }
  constexpr float kSway = 4;
  int older = 0;
  for (int frame = 0; frame < 40; ++frame) {
    quest.Step();
    const std::vector<const DamagePop*> pops = Over(slime);
    const Footprint place = bar.footprint();
    const Vec2 min = Vec2(place.min) + kDesignSize / 2.0f;
    const Vec2 max = Vec2(place.max) + kDesignSize / 2.0f;
    // The newest may rise towards the bar; those before it stand above it or below it.
    for (std::size_t i = 0; i + 1 < pops.size(); ++i) {
      const DamagePop& pop = *pops[i];
      const Vec2 at = pop.screen_point();
      const float half_height = pop.dtext->PreferredSize().y / 2;
      if (max.x <= at.x - pop.width / 2 || at.x + pop.width / 2 <= min.x) continue;
      ++older;
      EXPECT_TRUE(at.y - half_height >= max.y - kSway || at.y + half_height <= min.y + kSway)
          << "frame " << frame << ": number " << i << " at " << at.y << " on its bar from " << min.y << " to " << max.y;
    }
  }
  EXPECT_GT(older, 0);
}

}  // namespace
}  // namespace cd::dungeon

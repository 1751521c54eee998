#include "dungeon/play/damage_pop.h"

#include <gtest/gtest.h>

#include "dungeon/play/battle_view.h"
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

}  // namespace
}  // namespace cd::dungeon

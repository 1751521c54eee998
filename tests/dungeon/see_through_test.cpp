// What stands behind a larger model on the screen stays in sight, and what hides nothing stays solid.
#include "dungeon/play/see_through.h"

#include <fmt/format.h>

#include "dungeon/play/player_image.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

constexpr int kPhantomWitch = 48;
constexpr int kGreedBoss = 30;
constexpr int kGamblerBoss = 36;

// Each case builds two bodies and asks which of them must fade. The second, at depth 20, has its
// middle at (5, 10). The first is the candidate for fading, at depth 10 in front of it or at 30
// behind it.
TEST(SeeThroughs, OnlyWhatHidesTheMiddleOfABodyBehindItFades) {
  const Bounds body{{0, 0}, {10, 20}};
  const std::vector<Bounds> whole{{{-5, -10}, {15, 25}}};
  // Neither part covers the body alone: the first ends at x 5 and the second starts there.
  // Together they still leave the corner from (5, 0) to (10, 5) open, so the case shows that parts
  // are taken together and that full cover is not needed.
  const std::vector<Bounds> in_two{{{-5, -10}, {5, 25}}, {{5, 5}, {15, 25}}};
  const std::vector<Bounds> all_but_its_hat{{{-5, -10}, {15, 17}}};
  // Reaches up to y 10, exactly the body's middle, and must not count as hiding it, whereas cover
  // up to 17 of its 20 does.
  const std::vector<Bounds> to_its_waist{{{-5, -10}, {15, 10}}};
  const std::vector<Bounds> beside{{{10, 0}, {20, 20}}};
  struct Case {
    std::string_view name;
    std::span<const Bounds> front;
    float front_depth;
    bool fades;
  };
  const Case cases[] = {{"hidden whole", whole, 10, true},
                        {"hidden by two parts", in_two, 10, true},
                        {"all but its hat", all_but_its_hat, 10, true},
                        {"to its waist", to_its_waist, 10, false},
                        {"beside it", beside, 10, false},
                        {"behind it", whole, 30, false}};
  for (const Case& test : cases) {
    // The candidate's own body lies far from all the parts, so nothing can hide it. That keeps the
    // second entry's flag false even when the candidate is moved behind it.
    const Bounds aside{{-50, -50}, {-40, -40}};
    const std::vector<Standing> standing{{.body = aside, .parts = test.front, .depth = test.front_depth},
                                         {.body = body, .parts = whole, .depth = 20}};
    EXPECT_EQ(SeeThroughs(standing), (std::vector{test.fades, false})) << test.name;
  }
}

using SeeingThrough = PlayTest;

// Counts the pixels of the figure behind with the boss drawn and again with the boss switched off,
// and compares the two.
TEST_F(SeeingThrough, WhatStandsBehindABossStaysInSight) {
  constexpr int kPlayer = 0;
  constexpr int kAlly = -1;
  struct Case {
    int boss;
    int behind;  ///< A monster's kind, the player or the ally.
  };
  for (const auto [boss_kind, behind_kind] :
       {Case{kLastBossKind, kPhantomWitch}, Case{kLastBossKind, kSlime}, Case{kGreedBoss, kSlime},
        Case{kGamblerBoss, kPhantomWitch}, Case{kLastBossKind, kPlayer}, Case{kGamblerBoss, kPlayer},
        Case{kLastBossKind, kAlly}}) {
    SCOPED_TRACE(fmt::format("boss {}, behind it {}", boss_kind, behind_kind));
    // The figure behind stands one row above the boss. A floor needs its player as well, so '@'
    // goes below the boss unless the player is the one behind.
    const std::vector<std::string> rows = behind_kind == kPlayer ? std::vector<std::string>{".@.", ".A.", "..."}
                                          : behind_kind == kAlly ? std::vector<std::string>{".k.", ".A.", ".@."}
                                                                 : std::vector<std::string>{".b.", ".A.", ".@."};
    // In the rows for the player and for the ally no 'b' is drawn, so the kinds 0 and -1 given to
    // that letter place no monster.
    const test::DrawnFloor drawn{.rows = Walled(rows).rows,
                                 .monsters = {{'A', boss_kind}, {'b', behind_kind}},
                                 .objects = {{'k', Prefab::Knight1}}};
    quest.Play({drawn});
    quest.Wait(1.0f);
    PlayerImage& boss = *floor().At(drawn.Find('A'))->enemy->pi;
    PlayerImage& behind = behind_kind == kPlayer ? *floor().pi
                          : behind_kind == kAlly ? *floor().At(drawn.Find('k'))->obj.front()->pi
                                                 : *floor().At(drawn.Find('b'))->enemy->pi;

    const int seen = quest.PixelsOf(behind.direct());
    boss.direct().SetActive(false);
    const int whole = quest.PixelsOf(behind.direct());
    boss.direct().SetActive(true);
    // Without this lower bound a figure that is not drawn at all would pass the next check, as 0
    // is at least 0.
    EXPECT_GT(whole, 1000);
    // At least half must stay in sight: of 1200 pixels, 600.
    EXPECT_GE(seen * 2, whole);
  }
}

TEST_F(SeeingThrough, ABossSeenThroughKeepsItsOutline) {
  // Below this sum of its channels a pixel is of an outline, as no lit surface is.
  constexpr int kDark = 150;
  const test::DrawnFloor drawn{.rows = Walled({".b.", ".A.", ".@."}).rows,
                               .monsters = {{'A', kLastBossKind}, {'b', kPhantomWitch}}};
  quest.Play({drawn});
  quest.Wait(1.0f);
  PlayerImage& boss = *floor().At(drawn.Find('A'))->enemy->pi;
  // A boss that had not faded would make both counts below the same and the comparison worthless,
  // so the test stops here.
  ASSERT_LT(boss.alpha(), 1.0f);

  boss.direct().SetActive(false);
  // The scene without the boss is the background against which its pixels are told apart.
  const Screenshot without = quest.Capture();
  boss.direct().SetActive(true);
  // The pixels of its outline: dark where the boss is drawn.
  const auto outline = [&](const Screenshot& with) {
    int dark = 0;
    // Four bytes make a pixel, of which the first three are summed and the fourth is left out.
    for (std::size_t at = 0; at + 3 < with.pixels.size(); at += 4) {
      int sum = 0;
      int change = 0;
      for (std::size_t channel = 0; channel < 3; ++channel) {
        sum += with.pixels[at + channel];
        change += std::abs(with.pixels[at + channel] - without.pixels[at + channel]);
      }
      // A pixel of 30, 30, 30 over a background of 80, 80, 80 has a sum of 90 and a change of 150,
      // so it counts. Over 35, 35, 35 the change is 15, and it is taken for dark background.
      dark += sum < kDark && change > 60;
    }
    return dark;
  };
  const int faded = outline(quest.Capture());
  const float alpha = boss.alpha();
  // The same boss drawn solid gives the number to compare with, and its faded alpha is put back
  // afterwards.
  boss.SetAlpha(1.0f);
  const int solid = outline(quest.Capture());
  boss.SetAlpha(alpha);
  EXPECT_GT(solid, 500);
  EXPECT_GE(faded * 2, solid);
}

TEST_F(SeeingThrough, WhatHidesNothingStaysSolid) {
  // The player hides the boss's feet, and a slime stands beside it.
  quest.Play({{.rows = Walled({"...", "aA.", ".@."}).rows, .monsters = {{'A', kGreedBoss}, {'a', kSlime}}}});
  quest.Wait(1.0f);
  EXPECT_EQ(floor().pi->alpha(), 1.0f);
  for (const Enemy* enemy : floor().enemies) EXPECT_EQ(enemy->pi->alpha(), 1.0f) << enemy->enemy_id;
}

}  // namespace
}  // namespace cd::dungeon

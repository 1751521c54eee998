/*
 * Plays drawn floors through the quest driver and checks the monsters and objects on them: how
 * they act, die and leave the scene, and how they look. Begin lays a floor, PassUntil and Pass run
 * enemy turns with ExpectOrder after each, and ExpectNothingLeftBehind empties the floor and
 * counts what stays in the scene. One driver goes through a whole test, so leftovers of one floor
 * can show on the next, and references into a floor are used only until another is laid.
 */
#include <gtest/gtest.h>

#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/turn_sequencer.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;

constexpr int kKinds = 53;
// Bounds the loops that wait for something to happen, so that a thing that does not come fails the
// test instead of hanging it.
constexpr int kPatientTurns = 60;
constexpr std::int64_t kEndlessHp = 1'000'000;

/// With a player who cannot die.
void Begin(QuestDriver& quest, const DrawnFloor& floor, int level = 10) {
  quest.Play({floor}, {.level = level});
  quest.game().player.player_hp = quest.game().player.player_hp_max = kEndlessHp;
}

// Holds between turns: nothing is animating, an enemy and its cell point at one another, and its
// model stands where the grid has it.
void ExpectOrder(QuestDriver& quest) {
  const FloorController& floor = quest.floor();
  EXPECT_EQ(quest.data().animating, 0);
  for (const Enemy* enemy : floor.enemies) {
    EXPECT_TRUE(!enemy->dead && enemy->now_masu->enemy == enemy && !floor.ExistPlayer(*enemy->now_masu));
    EXPECT_EQ(CellAt(enemy->position()), enemy->pos());
  }
  // Counts the cells as well, which catches one that still points at an enemy no longer in the
  // list.
  EXPECT_EQ(std::ranges::count_if(floor.masus, [](const Masu& masu) { return masu.enemy; }), std::ssize(floor.enemies));
}

/// What it lays on the floor, a sigil or the hem of its clothes, stays on its own square, so that a neighbour never
/// stands in it.
void ExpectBaseOnItsSquare(const PlayerImage& image) {
  // Only vertices in the lowest tenth of a square count, so wings or arms higher up may reach over
  // a neighbour.
  constexpr float kFloorBand = kSquareSize / 10;
  // Upright, as it was made: it leans back only to show its face.
  const Mat4 to_feet = glm::inverse(image.direct().world_matrix());
  float reach = 0;
  image.direct().ForEach<MeshRenderer>([&](const MeshRenderer& part) {
    if (!part.mesh || !part.node().active_in_hierarchy()) return;
    const Mat4 placed = to_feet * part.node().world_matrix();
    for (const MeshPart& piece : part.mesh->parts()) {
      for (const Vertex& vertex : piece.vertices) {
        const Vec3 point(placed * Vec4(vertex.position, 1.0f));
        if (point.y < kFloorBand) reach = std::max(reach, std::hypot(point.x, point.z));
      }
    }
  });
  // Without a model reach would stay 0 and the check below would pass, so a model is asked for
  // first.
  EXPECT_GT(image.top().y, 0.0f) << "no model";
  EXPECT_LE(reach, kSquareSize / 2);
}

// Asks done before the first turn, so a condition that already holds passes no turn. The ASSERT
// leaves only this function; the calling test goes on after the failure.
void PassUntil(QuestDriver& quest, const std::function<bool()>& done) {
  for (int turn = 0; !done(); ++turn) {
    ASSERT_LT(turn, kPatientTurns);
    EnemyTurnStart(quest.game());
    quest.WaitForTurn();
    ExpectOrder(quest);
  }
}

void Pass(QuestDriver& quest, int turns) {
  // The count falls once per question: from 2 the answers are no, no, yes, which makes two turns.
  // More than kPatientTurns fails.
  PassUntil(quest, [&turns] { return turns-- == 0; });
}

void Walk(QuestDriver& quest, Point cell) {
  quest.TapSquare(cell);
  quest.WaitForTurn();
}

/// Kills and removes what is left, after which only the player may be in the scene.
void ExpectNothingLeftBehind(QuestDriver& quest) {
  // Both loops end only because Hurt and Removed take the entry out of its list.
  FloorController& floor = quest.floor();
  while (!floor.enemies.empty()) Hurt(quest.game(), *floor.enemies.back(), kEndlessHp);
  while (!floor.sp_objs.empty()) Removed(quest.game(), *floor.sp_objs.back());
  // Gives effects and dying models time to go before the children are counted; the one left under
  // Character is the player.
  quest.Wait(3.0f);
  EXPECT_EQ(floor.omens->child_count(), 0);
  EXPECT_EQ(floor.Character->child_count(), 1);
  EXPECT_EQ(quest.game().display->hp_bars().child_count(), 0);
  EXPECT_EQ(quest.game().scene.effects->child_count(), 0);
  EXPECT_EQ(quest.data().wait, 0);
}

TEST(ActorsJourney, EveryMonster) {
  QuestDriver quest;
  for (int kind = 1; kind <= kKinds; ++kind) {
    SCOPED_TRACE(fmt::format("kind {}", kind));
    Begin(quest, {.rows = {"#########", "#C.....b#", "#...a...#", "#.......#", "#.......#", "#...@...#", "#.......#",
                           "####,####", "#########"},
                  .monsters = {{'a', kind}, {'b', kCorpseKind}}});
    Enemy& enemy = *quest.floor().At({4, 2})->enemy;
    ExpectBaseOnItsSquare(*enemy.pi);
    const Point start = enemy.pos();
    // An aimless monster need only move; the others must do something that puts their name in the
    // log.
    PassUntil(quest, [&] {
      return enemy.Has(EnemySpecial::Aimless) ? enemy.pos() != start : quest.Logged(quest.game().NameOf(enemy));
    });
    Pass(quest, 6);
    // Many change their ways when they are wounded.
    Hurt(quest.game(), enemy, enemy.hp * 2 / 3);
    quest.Step(2);
    Pass(quest, 8);
    quest.Step(5);
    for (const Enemy* seen : quest.floor().enemies) EXPECT_TRUE(!seen->visible || seen->pi->top().y > 0.0f);
    ExpectNothingLeftBehind(quest);
  }
}

TEST(ActorsJourney, EveryObject) {
  using enum Prefab;
  QuestDriver quest;
  // dead is read through this reference after the object has died, so the object must outlast its
  // own removal from play.
  const auto begin = [&](Prefab prefab, std::vector<std::string> rows, std::string in_corridor = {}) -> SpecialObject& {
    const DrawnFloor drawn{std::move(rows), {{'a', 1}}, {{'e', prefab}}, std::move(in_corridor)};
    Begin(quest, drawn);
    return *quest.floor().At(drawn.Find('e'))->obj.front();
  };

  // A monster walks into these, or they go for it.
  for (const Prefab prefab :
       {Scarecrow1, Scarecrow2, BombDecoy1, BombDecoy2, BombDecoy3, SleepDecoy1, SleepDecoy2, SleepDecoy3, PoisonDecoy1,
        PoisonDecoy2, PoisonDecoy3, Zombie, Knight1, Knight2, Knight3, Mine1, Mine2, Presage}) {
    SCOPED_TRACE(std::to_underlying(prefab));
    const SpecialObject& object = begin(prefab, {"#######", "#@.e.a#", "#######"});
    // Otherwise a blast or a knight could kill the monster before the object is gone, and nothing
    // would be left to end it.
    quest.floor().enemies.front()->hp = quest.floor().enemies.front()->max_hp = kEndlessHp;
    PassUntil(quest, [&] { return object.dead; });
    ExpectNothingLeftBehind(quest);
  }

  // The player picks these up, opens them or breaks them.
  for (const Prefab prefab : {HealItem, AttackItem, Chest, Block, Flame}) {
    SCOPED_TRACE(std::to_underlying(prefab));
    const SpecialObject& object = begin(prefab, {"####", "#@e#", "####"});
    for (int taps = 0; taps < kPatientTurns && !object.dead; ++taps) Walk(quest, object.pos());
    EXPECT_TRUE(object.dead);
    ExpectNothingLeftBehind(quest);
  }

  for (const Prefab prefab : {SealGate, ClearGate, SealMark}) {
    SCOPED_TRACE(std::to_underlying(prefab));
    // The cell is kept rather than the gate, since the gate is gone by the last check.
    const Masu& exit = *begin(prefab, {"#######", "#@,..a#", "###e###", "#######"}, "e").now_masu;
    Walk(quest, {2, 1});
    Walk(quest, {3, 1});
    EXPECT_TRUE(exit.gated());
    Hurt(quest.game(), *quest.floor().enemies.front(), kEndlessHp);
    Pass(quest, 1);
    EXPECT_TRUE(exit.obj.empty());
    ExpectNothingLeftBehind(quest);
  }

  Walk(quest, begin(ExplosionTrap, {"####", "#@e#", "####"}).pos());
  PassUntil(quest, [&] { return quest.Logged("爆発トラップ"); });
  ExpectNothingLeftBehind(quest);
}

TEST(ActorsJourney, Pictures) {
  QuestDriver quest;
  quest.SetParty({.lv = 50});
  const auto meet = [&](int kind, const std::string& row) -> Enemy& {
    quest.Play({{.rows = {"#########", "#.......#", "#...a...#", "#.......#", row, "#.......#", "#########"},
                 .monsters = {{'a', kind}},
                 .objects = {{'k', Prefab::Knight1}, {'d', Prefab::Scarecrow1}, {'m', Prefab::Mine1}}}},
               {.level = 10});
    return *quest.floor().enemies.front();
  };
  // Takes the shot while the turn is under way, then lets it finish so that the next step starts
  // from rest.
  const auto shoot_next_turn = [&](std::string_view name, float seconds) {
    EnemyTurnStart(quest.game());
    quest.Wait(seconds);
    quest.Shot(name);
    quest.WaitForTurn();
  };
  const auto shoot_at_rest = [&](std::string_view name) {
    quest.Wait(0.6f);
    quest.Shot(name);
  };

  quest.Play({{.rows = {"#######", "#eghij#", "#.....#", "#CB@HT#", "#.....#", "#lmnop#", "###q###"},
               .objects = {{'e', Prefab::Scarecrow1},
                           {'g', Prefab::BombDecoy3},
                           {'h', Prefab::SleepDecoy2},
                           {'i', Prefab::PoisonDecoy1},
                           {'j', Prefab::Flame},
                           {'l', Prefab::Zombie},
                           {'m', Prefab::Mine2},
                           {'n', Prefab::Presage},
                           {'o', Prefab::ExplosionTrap},
                           {'p', Prefab::Knight3},
                           {'q', Prefab::SealGate}},
               .in_corridor = "q"}});
  shoot_at_rest("objects");

  const Enemy& top = meet(3, "#...@...#");
  // One turn before the release, when the warning is on the floor; the next turn is then the
  // release itself.
  PassUntil(quest, [&] { return top.charge_turn == 1; });
  shoot_at_rest("warning");
  shoot_next_turn("release", 0.25f);

  meet(21, "#...@...#");
  PassUntil(quest, [&] { return quest.Logged("を召喚した"); });
  shoot_at_rest("summons");

  Enemy& knight = meet(20, "#.d.@k.m#");
  PassUntil(quest, [&] { return knight.hp < knight.max_hp; });
  BadStatus(quest.game(), knight, BadStatusId::Poison);
  shoot_at_rest("ally");

  meet(36, "#...@...#");
  Pass(quest, 1);
  shoot_at_rest("panels");

  const Enemy& cook = meet(43, "#...@...#");
  PassUntil(quest, [&] { return cook.charge_turn == 1; });
  shoot_at_rest("room-warning");
  shoot_next_turn("fire-storm", 0.3f);

  const Enemy& boss = meet(kLastBossKind, "#...@...#");
  // The first tap only stops the player short of an awake monster.
  Walk(quest, {4, 3});
  Walk(quest, {4, 3});
  quest.Wait(0.3f);
  quest.TapSquare(boss.pos());
  quest.WaitUntil([&] { return quest.Logged("守られている"); }, "the shield");
  quest.Wait(0.1f);
  quest.Shot("shielded-boss");
  quest.WaitForTurn();
  PassUntil(quest, [&] { return quest.Logged("ガーディアン"); });
  shoot_at_rest("guardians");
  // Neither guardian is lost behind the boss.
  for (const Enemy* guardian : quest.floor().enemies) {
    if (guardian == &boss) continue;
    // Counts the guardian's pixels with the boss in the way and again with it hidden: 40 of 80
    // passes, 39 does not. The boss must be shown again before the next round and the bar check.
    const int seen = quest.PixelsOf(guardian->pi->direct());
    boss.pi->direct().SetActive(false);
    const int whole = quest.PixelsOf(guardian->pi->direct());
    boss.pi->direct().SetActive(true);
    EXPECT_GE(seen * 2, whole) << "guardian " << guardian->enemy_id;
  }
  std::vector<dungeon::Footprint> shown;
  for (Node& bar : quest.game().display->hp_bars().children()) {
    const auto* slider = bar.Get<dungeon::HPSlider>();
    if (slider && bar.active_in_hierarchy()) shown.push_back(slider->footprint());
  }
  // The boss and two guardians make three; an empty list would pass the loop below unnoticed.
  EXPECT_GE(shown.size(), 3U);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Bars that only touch count as apart; one axis without overlap is enough.
      const bool apart = shown[i].max.x <= shown[j].min.x || shown[j].max.x <= shown[i].min.x ||
                         shown[i].max.y <= shown[j].min.y || shown[j].max.y <= shown[i].min.y;
      EXPECT_TRUE(apart) << "bars " << j << " and " << i << " lie on one another";
    }
  }
}

}  // namespace
}  // namespace cd::test

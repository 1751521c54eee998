/*
 * Leaves quests in progress, comes back to them and checks that play continues from the same
 * state. PrepareSaveQuest brings the game's snapshot up to date, SaveQuest or SaveQuestSnapshot
 * puts it in the store, and LoadQuestSnapshot reads it back. After Reopen the tip panel is up, and
 * CloseTip must dismiss it before play continues. The game is a new one by then, so whatever is to
 * be compared has to be copied beforehand.
 */
#include "data/quest_save.h"
#include "data/rule_tables.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/vitals.h"
#include "engine/display_watch.h"
#include "engine/main_loop.h"
#include "tests/dungeon/play_fixture.h"

// Last, since it defines names such as None and Window at the top level.
#include <X11/Xlib.h>

namespace cd::dungeon {
namespace {

class Resuming : public PlayTest {};

TEST_F(Resuming, BringsBackEverythingThatWasSaved) {
  quest.SetParty({.chara = 4, .lv = 12, .concepts = {{14, 2}, {3}}});
  quest.Play({Walled({"@>"}), Walled({"@.k#..a", ".R.,..C", "B..#a.>"})});
  // This is the square of the stairs, so what follows happens on the second floor, which holds an
  // ally, a monster and objects to save.
  Go({2, 1});
  GetStatus(game(), StatusId::Regen, 9, 0);
  GetBelongings(game(), ItemId::Throw, 2);
  GetSoul(game(), 42);
  ConceptMp(game(), 0, -1);
  player().treasure.push_back(1);
  quest.Wait(0.5f);
  // A turn after the gifts lets the snapshot copied below take them in.
  Go({2, 2});
  SpeedUp(game());
  const QuestSnapshot before = *game().snapshot;
  const std::vector<std::string> log = game().log.message_logs;
  const std::int64_t attack = player().attack_point;

  // Leaving again from the tip panel must not overwrite the save.
  quest.Reopen();
  quest.WaitFor("Tap Next");
  quest.engine().Pause();
  quest.Reopen();
  quest.CloseTip();

  // Makes a snapshot of the restored game, so that it can be compared part by part with the one
  // from before.
  PrepareSaveQuest(game());
  EXPECT_EQ(floor().pos(), (Point{2, 2}));
  EXPECT_EQ(player().attack_point, attack);
  EXPECT_TRUE(game().snapshot->player == before.player);
  EXPECT_TRUE(game().snapshot->floors == before.floors);
  EXPECT_TRUE(game().snapshot->masus == before.masus);
  EXPECT_TRUE(game().snapshot->enemies == before.enemies);
  EXPECT_TRUE(game().snapshot->specials == before.specials);
  ASSERT_GE(game().log.message_logs.size(), log.size());
  // Resuming may add lines to the log, so the old lines need only be its beginning.
  EXPECT_TRUE(std::equal(log.begin(), log.end(), game().log.message_logs.begin()));
  EXPECT_TRUE(quest.Logged("つ手に入れた！"));
  EXPECT_GT(quest.engine().time().scale, 1.0f);
}

TEST_F(Resuming, AMonstersBuffsComeBackWithTheirEffect) {
  Play({"@.#.a"});
  BufStatus(game(), *floor().enemies.front(), EnemyBuff::Angry);
  BufStatus(game(), *floor().enemies.front(), EnemyBuff::Fed);
  // The buffs were given outside a turn, so the snapshot is made and stored here and not left to a
  // turn's own save.
  PrepareSaveQuest(game());
  SaveQuestSnapshot(quest.data(), *game().snapshot);
  quest.Reopen();
  quest.WaitFor("Tap Next");

  ASSERT_EQ(floor().enemies.size(), 1u);
  const Enemy& monster = *floor().enemies.front();
  EXPECT_EQ(monster.buf_status, (std::vector{EnemyBuff::Angry, EnemyBuff::Fed}));
  // The effects are told apart by place alone: those at effect height over the monster's square
  // are its own, and two buffs must bring back two.
  const Vec3 over = monster.now_masu->position(kEffectHeight);
  EXPECT_EQ(std::ranges::count_if(game().scene.effects->children(),
                                  [over](const Node& effect) { return effect.position() == over; }),
            2);
}

TEST_F(Resuming, ASnapshotMadeAgainOnOneFloorIsTheWholeQuest) {
  quest.SetParty({.lv = 30, .concepts = {{14}}});
  quest.Play({Walled({"@.a>", "k..a"}), Walled({"@.k#..a", ".R.,..C", "B..#a.>"}), Walled({"@.a.", "C..a"})});
  const auto expect_whole = [this](std::string_view when) {
    PrepareSaveQuest(game());
    const QuestSnapshot remade = *game().snapshot;
    // Dropping the snapshot forces the next one to be built from nothing, where the one before
    // could build on what was there. Any difference is something the shorter way failed to update.
    game().snapshot.reset();
    PrepareSaveQuest(game());
    const QuestSnapshot& whole = *game().snapshot;
    EXPECT_TRUE(whole.player == remade.player) << when;
    EXPECT_TRUE(whole.floors == remade.floors) << when;
    EXPECT_TRUE(whole.masus == remade.masus) << when;
    EXPECT_TRUE(whole.enemies == remade.enemies) << when;
    EXPECT_TRUE(whole.specials == remade.specials) << when;
    // The parts above tell which list differs; this one also catches a field that belongs to none
    // of them.
    EXPECT_TRUE(whole == remade) << when;
  };
  for (int floor = 0; floor < 3; ++floor) {
    Go({2, 1});
    Go({1, 1});
    expect_whole(fmt::format("after two turns on floor {}", floor + 1));
    if (floor < 2) FloorUp(game());
    quest.WaitForTurn();
  }
}

TEST_F(Resuming, ASaveEncodesOnlyWhatChangedAndStoresWhatAWholeEncodingWould) {
  quest.SetParty({.lv = 30, .concepts = {{14}}});
  quest.Play({Walled({"@.a>", "k..a"}), Walled({"@.k#..a", ".R.,..C", "B..#a.>"}), Walled({"@.a>", "C..a"}),
              Walled({"@.a.", "a..a"})});
  const auto expect_whole = [this](std::string_view when) {
    QuestSnapshot& snapshot = *game().snapshot;
    // A change that the save was not told of, on a floor where nothing has happened since the last save, reaches the
    // store only if the save encodes that floor again.
    const std::size_t still = (snapshot.player.now_floor + 2) % snapshot.floors.size();
    // The remainder keeps the index within the quest: with four floors, a now_floor of 3 gives 1.
    // The true field is kept to be put back after the save.
    const FloorField told = snapshot.floors[still];
    snapshot.floors[still].turn_count += 100;
    SaveQuest(game());
    // Must come before the comparisons, which hold the store against the true snapshot and not the
    // altered one.
    snapshot.floors[still] = told;
    const StoredSnapshot::Lists stored = game().stored_snapshot.Encode(snapshot);
    EXPECT_TRUE(stored.enemies == Archive::Encode(snapshot.enemies)) << when;
    EXPECT_TRUE(stored.specials == Archive::Encode(snapshot.specials)) << when;
    EXPECT_TRUE(stored.masus == Archive::Encode(snapshot.masus)) << when;
    EXPECT_TRUE(stored.floors == Archive::Encode(snapshot.floors)) << when;
    const std::optional<QuestSnapshot> loaded = LoadQuestSnapshot(quest.data());
    // Had the floor been encoded again, the loaded copy would carry the extra 100 turns.
    EXPECT_TRUE(loaded && loaded->floors[still] == told) << when << ": floor " << still + 1 << " was encoded again";
    EXPECT_TRUE(loaded == snapshot) << when;
  };
  // The lambda needs a snapshot to work on and an earlier save whose encoding can be reused.
  SaveQuest(game());
  expect_whole("at the start");
  for (int floor = 0; floor < 4; ++floor) {
    Go({2, 1});
    expect_whole(fmt::format("after a turn on floor {}", floor + 1));
    Go({1, 1});
    Go({2, 1});
    expect_whole(fmt::format("after three turns on floor {}", floor + 1));
    if (floor < 3) FloorUp(game());
    quest.WaitForTurn();
    expect_whole(fmt::format("on arriving after floor {}", floor + 1));
  }
}

TEST_F(Resuming, ASaveInTheMiddleOfATurnIsThatOfItsStart) {
  Play({"@H."});
  quest.TapSquare({2, 1});
  quest.WaitUntil([this] { return !player().belongings.empty(); }, "the item");
  quest.WaitForTurn();
  // This item comes after the turn, so the stored state does not have it. After reopening, the bag
  // holds just the one picked up from the square, and the object there is gone.
  GetBelongings(game(), ItemId::Throw, 1);
  quest.Reopen();
  quest.CloseTip();
  EXPECT_EQ(player().belongings.size(), 1u);
  EXPECT_TRUE(floor().sp_objs.empty());
}

TEST_F(Resuming, ACrashResumesFromTheStartWithoutItsGiftsAgain) {
  quest.SetParty({.concepts = {{67}}});
  Play({"@."});
  quest.Kill();
  quest.Reopen();
  quest.CloseTip();
  EXPECT_TRUE(game().progress.recreate);
  // Two are what the start gave; giving them again on resuming would make the list longer.
  EXPECT_EQ(player().belongings, std::vector(2, ItemId::HealFull));
}

TEST_F(Resuming, AClearIsReportedUntilItIsAcceptedAndThenNeverAgain) {
  quest.Play(2);
  // The first report gets an unreadable answer, so the game cannot know that it was accepted.
  quest.link.FailNext("quest_results", test::Fault::Garbled);
  while (!game().progress.cleared) {
    quest.WaitForTurn();
    FloorUp(game());
  }
  quest.WaitFor("エラーが発生しました。");
  // The snapshot has to outlive the failed report, or closing the game now would lose the clear.
  EXPECT_TRUE(LoadQuestSnapshot(quest.data()));
  quest.Tap("OK");
  quest.WaitUntil([this] { return !game().progress.clearwait; }, "the report");
  // Leaving and returning is a moment when a quest would be saved; one already accepted must not
  // be written back.
  quest.engine().Pause();
  quest.engine().Resume();
  EXPECT_FALSE(quest.data().save().Exists(save_quest_id));
  // The exact amount shows that the two reports were credited once.
  EXPECT_EQ(quest.Account().experience, quest.data().dungeon_info.clear_exp);
}

// Another program that destroys the window fails the next request on it: the loop ends there, as a close ends it, and
// the quest is saved on the way out.
TEST_F(Resuming, AWindowDestroyedUnderTheGameEndsTheLoopWithTheQuestSaved) {
  Play({"@..a"});
  Go({1, 0});
  // With the stored record gone, finding it again at the end proves that the loop saved on its way
  // out.
  quest.data().save().Delete(save_quest_player);
  TakeDisplayErrors();
  // Xlib hands out the current handler only when another is set, so it is swapped out and put
  // straight back.
  const XErrorHandler taken = XSetErrorHandler(nullptr);
  XSetErrorHandler(taken);

  // Bounds the test: should the error not end the loop, the fifth frame asks it to end and the
  // count below fails.
  constexpr int kFramesAllowed = 5;
  int frames = 0;
  RunMainLoop(quest.engine(), test::SharedWindow(), [&] {
    XErrorEvent error{};
    error.error_code = BadWindow;
    // The handler is called directly with the error that a request on a destroyed window brings,
    // so the shared window itself survives for other tests.
    if (++frames == 1) taken(nullptr, &error);
    if (frames >= kFramesAllowed) quest.engine().AskToEnd();
  });
  EXPECT_EQ(frames, 1) << "the loop went on drawing on a window that is gone";
  EXPECT_TRUE(quest.data().save().Exists(save_quest_player));
  EXPECT_TRUE(LoadQuestSnapshot(quest.data()));
}

// Back in an event, its resident is no longer the party's leader, so a buff of the maximum HP and its end build, as a
// visitor's would, on the HP without its skills.
TEST_F(Resuming, AnEventsResidentBuildsItsMaximumHpWithoutSkills) {
  quest.SetParty({.concepts = {{78}}});
  quest.Play(104);
  quest.Reopen();
  quest.CloseTip();
  ASSERT_TRUE(quest.data().use_friend_chara);
  const std::int64_t base = chara_hp(3, 40, /*skill_on=*/false);
  // If the two values were equal, the checks below could not tell which one the buff was built on.
  ASSERT_NE(base, chara_hp(3, 40, /*skill_on=*/true));

  Concept(game(), 0);
  quest.WaitForTurn();
  // A fifth is added in whole numbers, on the base without skills.
  EXPECT_EQ(player().player_hp_max, base + base / 5);
  const auto buff = std::ranges::find(player().status, StatusId::MaxHp20, &Buff::id);
  ASSERT_NE(buff, player().status.end());
  // One turn is left, so the swing, which passes a turn without moving, ends the buff.
  buff->status_turn = 1;
  SwingInPlace(game());
  quest.WaitForTurn();
  EXPECT_FALSE(player().Has(StatusId::MaxHp20));
  EXPECT_EQ(player().player_hp_max, base);
}

}  // namespace
}  // namespace cd::dungeon

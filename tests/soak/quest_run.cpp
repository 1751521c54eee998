/*
 * Plays one quest from its seed to a clear, a defeat or the limit of turns, and throws as soon as
 * something does not hold. A loop alternates between acting, when the input is open, and watching
 * frame by frame while the game works. Two counters catch a standstill: one of frames without
 * news, one of acts that brought no new turn. Squares and lists are compared on each new turn, and
 * the stricter checks for a game at rest run before each act.
 */
#include "tests/soak/quest_run.h"

#include "data/lists.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/vitals.h"
#include "tests/soak/bots.h"

namespace cd::test {
namespace {

using namespace dungeon;

// With this limit, the 1,800th frame in a row without a new turn or an act is a fault.
constexpr int kFrameLimit = 60 * 30;
/// Looking at the screen is slow, so it is done only when nothing has happened for so many frames.
constexpr int kFramesBetweenLooks = 45;
constexpr int kWarpFrames = 3;
constexpr int kMostWildTurns = 400;
constexpr int kMostEarnestTurns = 2500;
// Acts may leave the turn unspent, such as a tap that does nothing, so a run of them is allowed
// before the quest is given up.
constexpr int kMostIdleActs = 200;

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(std::string(what));
}

// Goes both ways, from the lists to the squares and back, since either side alone would miss a
// leftover on the other. Dead monsters may still be listed in the middle of a turn; CheckAtRest is
// what rules them out.
void CheckSquares(const FloorController& floor) {
  for (const Enemy* enemy : floor.enemies) {
    if (enemy->dead) continue;
    Require(enemy->now_masu->enemy == enemy, fmt::format("a monster of kind {} is not on its square", enemy->enemy_id));
    Require(enemy->now_masu != floor.now_masu, fmt::format("a monster of kind {} is on the player", enemy->enemy_id));
    Require(enemy->hp > 0 && enemy->hp <= enemy->max_hp, "a monster's HP is out of range");
  }
  for (const SpecialObject* object : floor.sp_objs)
    Require(object->dead || Holds(object->now_masu->obj, object), "an object is not on its square");
  for (const Masu& masu : floor.masus) {
    Require(!masu.enemy || (masu.enemy->now_masu == &masu && Holds(floor.enemies, masu.enemy)),
            "a square holds a monster that is elsewhere");
    for (const SpecialObject* object : masu.obj)
      Require(object->now_masu == &masu && Holds(floor.sp_objs, object), "a square holds an object that is elsewhere");
  }
}

void CheckAtRest(const GameController& game) {
  Require(game.data.animating == 0 && !game.move.moving, "something is left animating");
  Require(game.player.player_hp > 0 && game.player.player_hp <= game.player.player_hp_max, "the HP is out of range");
  Require(!game.floor().now_masu->solid(), "the player is in a wall");
  Require(CellAt(game.floor().key->position()) == game.floor().pos(), "the player is shown on another square");
  Require(std::ranges::none_of(game.floor().enemies, &Enemy::dead), "a dead monster is still listed");
  CheckSquares(game.floor());
}

class QuestRun {
 public:
  // The bot draws from the inverted seed, so that its choices do not repeat the sequence that the
  // quest gets from the same number. The account, the party and the tutorial step must be set
  // before the quest starts.
  QuestRun(int seed, Manner manner)
      : quest_(seed), random_(~seed), wild_(manner == Manner::Wild), tutorial_(wild_ && IsTutorialSeed(seed)) {
    const int level = quest_.server().catalog().FindQuest(QuestOfSeed(seed))->level;
    quest_.ChangeAccount([](server::Player& player) { player.free_gem = 10'000; });
    quest_.SetParty(wild_ ? WildParty(random_, level) : EarnestParty(random_, level));
    if (tutorial_) quest_.data().SaveTutorialStep(TutorialStep::TutorialQuest);
    quest_.Play(QuestOfSeed(seed));
    game_ = &quest_.game();
  }

  Outcome Play() {
    while (!over_ && !game().progress.cleared) {
      // Being spent only matters once the input is open, as giving up goes through the menu.
      const bool spent = outcome_.turns >= (wild_ ? kMostWildTurns : kMostEarnestTurns) || idle_acts_ > kMostIdleActs;
      if (!my_turn()) {
        Watch();
      } else if (spent) {
        // The tutorial cannot be given up; a restart begins it again.
        Require(!tutorial_ || idle_acts_ <= kMostIdleActs, "the lesson has stalled");
        // The lesson ends here as not cleared, without a fault, because it used up its turns
        // rather than stalling.
        if (tutorial_) return outcome_;
        Leave({"Menu", "リタイア", "はい", "ホームへ"});
      } else {
        Act();
      }
    }
    if (!over_) {
      outcome_.cleared = true;
      Leave({"次へ"});
    }
    return outcome_;
  }

 private:
  GameController& game() const { return *game_; }
  // Open input is not enough; something may still be holding the game through the wait counter.
  bool my_turn() const { return game().turn.input_ok && quest_.data().wait == 0; }

  void Act() {
    // A monster that warps when poison or an ally hurts it lands a moment after the turn has ended.
    if (quest_.data().animating > 0) quest_.Step(kWarpFrames);
    CheckAtRest(game());
    // Both counters are about standstill: this one goes back to 0 only when Watch sees a new turn,
    // the other with each act.
    ++idle_acts_;
    quiet_frames_ = 0;
    // What is said covers the screen, so a player reads it before anything else.
    if (quest_.CanTap("TapNext")) return quest_.TapThrough();
    if (!wild_) return ActInEarnest(game());
    // A restart in the tutorial begins it again from the home screen, which these runs do not visit.
    if (!tutorial_ && random_.Int(0, 150) == 0) return Restart();
    ActWildly(quest_, random_);
    if (idle_acts_ % 10 == 0) Dismiss();
  }

  void Watch() {
    quest_.Step();
    // The floor is part of the mark, so that a new floor counts as news even if its turn count
    // equals the last one seen.
    const std::pair now(game().progress.now_floor, game().floor().turn_count);
    if (std::exchange(last_turn_, now) != now) {
      ++outcome_.turns;
      quiet_frames_ = idle_acts_ = 0;
      CheckSquares(game().floor());
      // Auto mode would go on playing past the limit, so it is stopped to let Play have a turn at
      // which it can leave.
      const bool tired = outcome_.turns >= (wild_ ? kMostWildTurns : kMostEarnestTurns);
      if (tired || (wild_ && random_.Int(0, 15) == 0)) StopAuto();
    }
    if (!wild_ && NeedsCare(game())) StopAuto();
    Require(++quiet_frames_ < kFrameLimit, "input has not come back");
    if (quiet_frames_ % kFramesBetweenLooks == 0) AnswerPanels();
  }

  // The bots start auto mode with the same call, so it is made only while the mode is on.
  void StopAuto() const {
    if (game().autoplay.automode) AutoMode(game());
  }

  /// A stray tap may have opened the log or the menu.
  void Dismiss() {
    if (quest_.CanTap("TapNext")) quest_.TapThrough();
    if (quest_.CanTap("Close")) quest_.Tap("Close");
  }

  void AnswerPanels() {
    Dismiss();
    if (!quest_.CanTap("復活する")) return;
    // An earnest run always takes a defeat as the end; a wild one does so about once in ten times
    // and otherwise continues.
    if (!wild_ || random_.Int(0, 10) == 0) return Leave({"リタイア", "はい", "ホームへ"});
    quest_.Tap("復活する");
    quest_.Tap("はい");
    quiet_frames_ = 0;
  }

  void Restart() {
    const auto state = [this] {
      return std::tuple(game().progress.now_floor, game().player.player_hp, game().floor().pos());
    };
    const auto before = state();
    quest_.Reopen();
    // The pointer has to be fetched anew after reopening, before anything else uses the game.
    game_ = &quest_.game();
    quest_.CloseTip();
    Require(state() == before, "the quest was resumed elsewhere");
  }

  void Leave(std::initializer_list<const char*> controls) {
    // Set first, so that the loop in Play ends however the quest is left.
    over_ = true;
    for (const char* control : controls) {
      const auto shown = [&] {
        // Compares the pointers, not the texts. Stray panels are closed only before the first
        // control, since closing one later could shut the very dialogue that is being answered.
        if (control == *controls.begin()) Dismiss();
        quest_.Step(kFramesBetweenLooks);
        return quest_.CanTap(control);
      };
      quest_.WaitUntil(shown, control, 2 * Driver::kPatience);
      quest_.Tap(control);
    }
    quest_.WaitUntil([this] { return quest_.engine().scene().name != kDangeonScene; }, "the way out");
    Require(quest_.engine().time().scale == 1.0f, "the speed-up outlasts the quest");
    Require(quest_.data().animating == 0 && quest_.data().wait == 0, "a counter outlasts the quest");
  }

  // The order of these members matters: whether this is a tutorial is worked out from the wild
  // flag, which must be set before it.
  QuestDriver quest_;
  Random random_;
  bool wild_;
  bool tutorial_;
  GameController* game_ = nullptr;
  Outcome outcome_;
  std::pair<int, int> last_turn_;
  int quiet_frames_ = 0;
  int idle_acts_ = 0;
  bool over_ = false;
};

}  // namespace

Outcome RunQuest(int seed, Manner manner) { return QuestRun(seed, manner).Play(); }

}  // namespace cd::test

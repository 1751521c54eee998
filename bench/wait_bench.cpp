// What a player waits for, on the real clock and drawing every frame, against the local server: straight on loopback,
// and through a relay that delays each direction by 50 ms, so that each request, and each new connection, costs a
// round trip as it would on a network (the figures ending in _rtt100). Each wait is the median of a few, in seconds,
// from letting go of the control to the screen that it leads to:
//   wait_home_s   the title's tap to the home screen, with the content downloaded before
//   wait_gacha_s  「はい」 of a draw to the result scene
//   wait_quest_s  「出発」 to the tip panel's "Tap Next"
//   wait_tab_s    the party tab, from the home tab, to a settled screen
//   wait_floor_s  stairs taken to the player's turn on the next floor
// and worst_frame_ms, the longest frame after the title's first, over a journey from the title through the party tab
// with 1,000 cards and a draw to a cleared quest. That journey comes first, so that the renderer compiles and uploads
// for it as for a player who has just started the game; the longest frame of each part is told with its scene.
#include <optional>

#include "bench/delay_relay.h"
#include "bench/live_game.h"
#include "bench/measure.h"
#include "data/codes.h"
#include "data/requests.h"
#include "data/rule_tables.h"
#include "data/save_keys.h"
#include "dungeon/game_controller.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "engine/core/text.h"
#include "server/server.h"
#include "tests/support/temp_folder.h"

namespace cd {
namespace {

constexpr std::chrono::milliseconds kOneWay{50};
constexpr int kRuns = 3;
constexpr int kJourneyCards = 1000;
constexpr Vec2 kMiddle = kDesignSize / 2.0f;
constexpr double kSecondsOnAuto = 3.0;
constexpr int kSlotsPerExtension = 5;
constexpr int kDrawsEach = 10;

/// A server, the game's own folder, and the relay when the link is delayed.
class World {
 public:
  explicit World(bool delayed) : server_({.data_dir = server_folder_.path(), .seed = 1}) {
    if (delayed) relay_.emplace(server_.port(), kOneWay);
  }

  int port() const { return relay_ ? relay_->port() : server_.port(); }
  /// The connections that the game has opened through the relay.
  int connections() const { return relay_ ? relay_->connections() : 0; }
  server::Server& server() { return server_; }
  const std::filesystem::path& game_folder() const { return game_folder_.path(); }

  /// An account that has finished the tutorial and had today's bonus, on this device.
  void CreatePlayer(int cards) {
    const std::string secret = DrawDeviceSecret();
    const int id = server_.RegisterPlayer(secret);
    server_.store().Update(id, [&](server::Player& player) {
      player.bonus_date = FormatDateTime(SystemClock().LocalNow(), "yyyy-MM-dd");
      player.cleared_quests = {1};
      player.free_gem = 1'000'000;
      player.stamina = 999;
      // Room for every card and the draws to come.
      player.extension = cards / kSlotsPerExtension + kRuns * kDrawsEach;
      player.parties[0].leader = player.AddCharacter(2).id;
      for (int card = 0; card < cards; ++card) {
        const int id = player.AddCard(1 + card % kConceptCount).id;
        if (card < 4) player.parties[0].cards[card] = id;
      }
    });
    SaveStore save(game_folder() / Platform::kSaveFile);
    save.Save(save_viewer_id, std::to_string(id));
    save.Save(save_device_secret, secret);
    save.Save(save_first_flg, TutorialStep::AllHintsShown);
    save.Save(save_policy_flg, 1);
    // The panel that explains the controls comes only before a player's very first quest.
    save.Save("Tutorial", true);
  }

 private:
  test::TempFolder server_folder_;
  test::TempFolder game_folder_;
  server::Server server_;
  std::optional<DelayRelay> relay_;
};

dungeon::GameController& Quest(LiveGame& game) {
  auto* controller = game.engine().scene().GetInChildren<dungeon::GameController>();
  if (!controller) throw std::runtime_error("no quest is being played");
  return *controller;
}

bool PlayersTurn(LiveGame& game) {
  return game.engine().scene().name == kDangeonScene && Quest(game).turn.input_ok && game.data().wait == 0;
}

bool AtHome(LiveGame& game) { return game.engine().scene().name == kMainScene && game.Settled("ホーム"); }

/// From a new start to the home screen, with the news put away. Gives the wait from the title's tap.
double EnterHome(LiveGame& game) {
  game.Launch();
  game.Wait(1.0);
  const double seconds = game.TimeTap(
      kMiddle, [&] { return game.engine().scene().name == kMainScene && game.Settled("Close"); }, "the home screen");
  game.Tap("Close");
  game.WaitUntil([&] { return AtHome(game); }, "a settled home screen");
  return seconds;
}

double OpenPartyTab(LiveGame& game) {
  const double seconds =
      game.TimeTap(game.PointOf("Tab2"), [&] { return game.Sees("編成1") && AtHome(game); }, "the party tab");
  game.Tap("Tab0");
  game.WaitUntil([&] { return AtHome(game); }, "the home tab");
  return seconds;
}

double DrawOnce(LiveGame& game) {
  game.Tap("Tab4");
  game.Tap("Draw");
  const double seconds =
      game.TimeTap(game.PointOf("はい"), [&] { return game.engine().scene().name == kGachaScene; }, "the result scene");
  game.Wait(0.5);
  game.TapAt(kMiddle);
  game.Tap("すべてめくる");
  game.WaitUntil([&] { return game.CanTap("戻る") || game.CanTap("OK"); }, "the cards turned");
  while (!game.CanTap("戻る")) game.Tap("OK");
  game.Tap("戻る");
  game.WaitUntil([&] { return AtHome(game); }, "the home screen");
  game.Tap("Tab0");
  game.WaitUntil([&] { return AtHome(game); }, "the home tab");
  return seconds;
}

struct QuestWaits {
  double start = 0;
  double floor = 0;
};

/// Sets out, takes the stairs at once, plays the last floor a while and comes home with the quest cleared.
QuestWaits PlayQuest(LiveGame& game) {
  for (const char* control : {"クエスト", "Normal", "第1章 はじまりの地下室", "蝋燭の消えた廊下"}) game.Tap(control);
  QuestWaits waits;
  waits.start = game.TimeTap(game.PointOf("出発"), [&] { return game.CanTap("TipNext"); }, "the tip panel");
  while (game.CanTap("TipNext")) game.Tap("TipNext");
  game.WaitUntil([&] { return PlayersTurn(game); }, "the player's turn");
  const auto start = std::chrono::steady_clock::now();
  dungeon::FloorUp(Quest(game));
  game.WaitUntil([&] { return PlayersTurn(game); }, "the next floor");
  waits.floor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // The last floor is played a while, on auto mode at the fast speed, and then left by its stairs.
  game.Tap("倍速");
  dungeon::GameController& quest = Quest(game);
  AutoMode(quest);
  game.Wait(kSecondsOnAuto);
  if (!quest.progress.cleared) {
    if (quest.autoplay.automode) AutoMode(quest);
    game.WaitUntil([&] { return PlayersTurn(game) || quest.progress.cleared; }, "the player's turn");
    if (!quest.progress.cleared) dungeon::FloorUp(quest);
  }
  game.WaitUntil(
      [&] {
        for (const char* control : {"次へ", "OK"}) {
          if (game.CanTap(control)) game.Tap(control);
        }
        return AtHome(game);
      },
      "the home screen after the quest");
  return waits;
}

struct Figures {
  std::vector<double> home, gacha, quest, tab, floor;
};

Figures MeasureWaits(Window& window, bool delayed) {
  World world(delayed);
  world.CreatePlayer(kConceptCount);
  LiveGame game(window, world.game_folder(), world.port());
  EnterHome(game);  // Downloads the content.
  Figures figures;
  std::vector<int> opened;
  const auto count = [&](auto wait) {
    const int before = world.connections();
    const auto result = wait();
    opened.push_back(world.connections() - before);
    return result;
  };
  for (int run = 0; run < kRuns; ++run) {
    opened.clear();
    figures.home.push_back(count([&] { return EnterHome(game); }));
    figures.tab.push_back(count([&] { return OpenPartyTab(game); }));
    figures.gacha.push_back(count([&] { return DrawOnce(game); }));
    const QuestWaits quest = count([&] { return PlayQuest(game); });
    figures.quest.push_back(quest.start);
    figures.floor.push_back(quest.floor);
  }
  if (delayed) {
    fmt::print(stderr, "Connections opened by a start to the home screen, the party tab, a draw and a quest: {}.\n",
               Join(opened, ", "));
  }
  return figures;
}

/// The longest frame of each part of the journey, after the title's first, which comes behind the splash.
std::vector<std::pair<const char*, LiveGame::FrameRecord>> WorstFrames(Window& window) {
  World world(false);
  world.CreatePlayer(kJourneyCards);
  LiveGame game(window, world.game_folder(), world.port());
  game.Launch();
  game.TakeWorstFrame();
  game.Wait(1.0);
  std::vector<std::pair<const char*, LiveGame::FrameRecord>> worst;
  worst.emplace_back("title", game.TakeWorstFrame());
  EnterHome(game);
  worst.emplace_back("home", game.TakeWorstFrame());
  OpenPartyTab(game);
  worst.emplace_back("party tab", game.TakeWorstFrame());
  DrawOnce(game);
  worst.emplace_back("draw", game.TakeWorstFrame());
  PlayQuest(game);
  worst.emplace_back("quest", game.TakeWorstFrame());
  return worst;
}

void Measure(Window& window) {
  // First, while nothing has been drawn yet, as on a player's first start.
  const auto worst = WorstFrames(window);
  for (const bool delayed : {false, true}) {
    const Figures figures = MeasureWaits(window, delayed);
    const char* suffix = delayed ? "_rtt100" : "";
    for (const auto& [name, values] : {std::pair{"home", &figures.home},
                                       {"gacha", &figures.gacha},
                                       {"quest", &figures.quest},
                                       {"tab", &figures.tab},
                                       {"floor", &figures.floor}}) {
      fmt::print("wait_{}_s{}={:.2f}\n", name, suffix, Median(*values));
    }
  }
  fmt::print("worst_frame_ms={:.0f}\n",
             std::ranges::max(worst | std::views::values, {}, &LiveGame::FrameRecord::ms).ms);
  for (const auto& [part, frame] : worst) {
    fmt::print(stderr, "The longest frame of the {} took {:.0f} ms ({:.0f} of them stepping): frame {} of {}.\n", part,
               frame.ms, frame.step_ms, frame.in_scene, frame.scene);
  }
}

}  // namespace
}  // namespace cd

int main() { return cd::OnSoftwareRenderer(cd::Measure); }

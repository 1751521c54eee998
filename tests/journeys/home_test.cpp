// Arriving at home, the two bars, and the menus.
#include <fstream>
#include <regex>
#include <set>

#include "engine/core/text.h"
#include "home/bonus/login_roulette.h"
#include "home/bonus/wheel.h"
#include "server/secrets.h"
#include "tests/journeys/home_journey.h"

namespace cd::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr char kMenuTab[] = "その他";

TEST_F(HomeJourney, LoginRoulette) {
  game.CreatePlayer([](server::Player& player) { player.bonus_date.clear(); });
  const int before = game.Account().free_gem;
  game.link.FailNext("get_login_bonus", Fault::TimedOut);
  game.EnterHome();
  Answer(kError);
  game.Wait(1.5f);
  game.Shot("scales");
  Photograph("ストップ", "spinning");
  EXPECT_FALSE(game.CanTap("ホーム"));
  game.Tap("ストップ");
  const int gems = game.Account().free_gem - before;
  const auto& controller = *game.engine().scene().GetInChildren<home::HomeController>();
  game.WaitUntil([&] { return controller.roulette().angle() == home::SectorAngle(gems); }, "the wheel's stop");
  game.Shot("stopped");
  game.WaitFor(fmt::format("スカルジェム × {}", gems));
  Photograph("受け取る", "prize");
  game.Tap("受け取る");
  game.Wait(0.5f);
  game.Shot("curtain");
  Settle();
  ExpectAgreement();
}

/// A prize as the wheel's picture has it: where it lies and where its sector begins and ends, each in degrees
/// anticlockwise of the top, and its gems.
struct DrawnPrize {
  float angle;
  float from;
  float to;
  int gems;
};

std::vector<DrawnPrize> DrawnPrizes() {
  std::ifstream drawing(std::filesystem::path(CD_CONTENT_DIR) / "pictures/drawings/icons.draw");
  const std::regex prize(R"(^\s*prize (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) \w+ ([0-9]+)\s*$)");
  std::vector<DrawnPrize> prizes;
  std::smatch match;
  for (std::string line; std::getline(drawing, line);) {
    // The picture counts its angles clockwise.
    if (std::regex_match(line, match, prize))
      prizes.push_back({-std::stof(match[1]), -std::stof(match[3]), -std::stof(match[2]), std::stoi(match[4])});
  }
  return prizes;
}

TEST_F(HomeJourney, EveryPrizeStopsUnderThePointer) {
  game.CreatePlayer([](server::Player& player) { player.bonus_date.clear(); });
  game.EnterHome();
  game.WaitFor("ストップ");
  Node& wheel = *game.engine().root().FindDescendant("Wheel");
  const Bounds face = WidgetOf(wheel).ScreenBounds();
  const float tip = WidgetOf(*game.engine().root().FindDescendant("WheelPointer")).ScreenBounds().min.y;
  // Into the sector from the tip, and a little clockwise of its middle, where neither the number nor the gem lies.
  const float reach = tip - face.center().y - face.size().y * 0.1f;
  constexpr float kAside = 20;
  const auto colour_at = [&](float clockwise) {
    const Screenshot shot = game.Capture();
    const Vec2 point =
        face.center() + reach * Vec2(std::sin(glm::radians(clockwise)), std::cos(glm::radians(clockwise)));
    const auto at =
        static_cast<std::size_t>(4 * (std::lround(kDesignSize.y - point.y) * shot.width + std::lround(point.x)));
    return Vec3(shot.pixels[at], shot.pixels[at + 1], shot.pixels[at + 2]);
  };

  const std::vector<DrawnPrize> prizes = DrawnPrizes();
  std::vector<int> amounts;
  for (const DrawnPrize& prize : prizes) amounts.push_back(prize.gems);
  EXPECT_THAT(amounts, testing::UnorderedElementsAre(2, 3, 5, 10, 15, 30));
  // The server grants no amount that the wheel lacks, which it would show as the smallest.
  for (const content::PresentEntry& entry : game.server().catalog().presents.login) {
    EXPECT_EQ(entry.present.kind, content::PresentKind::FreeGems);
    EXPECT_THAT(amounts, testing::Contains(entry.present.value));
  }
  // Each sector's colour, with the wheel at rest.
  std::vector<Vec3> colours;
  wheel.SetLocalEuler(home::WheelEuler(0));
  for (const DrawnPrize& prize : prizes) colours.push_back(colour_at(kAside - prize.angle));
  for (std::size_t a = 0; a < colours.size(); ++a) {
    for (std::size_t b = a + 1; b < colours.size(); ++b) ASSERT_GT(glm::distance(colours[a], colours[b]), 40.0f);
  }

  for (const DrawnPrize& prize : prizes) {
    wheel.SetLocalEuler(home::WheelEuler(home::SectorAngle(prize.gems)));
    const Vec3 shown = colour_at(kAside);
    const auto nearest = std::ranges::min_element(colours, {}, [&](Vec3 c) { return glm::distance(c, shown); });
    EXPECT_EQ(prizes[nearest - colours.begin()].gems, prize.gems) << "the wheel stopped for " << prize.gems << " gems";
  }
}

/// Each wheel that is drawn, as the degrees anticlockwise of the top that it brings under the pointer.
std::vector<float> DrawnWheelAngles(const Node& node) {
  std::vector<float> angles;
  if (!node.active_in_hierarchy()) return angles;
  // The wheel turns clockwise, so the prize drawn that far anticlockwise of the top stands under the pointer.
  if (node.name == "Wheel") angles.push_back(-node.local_euler().z);
  for (const Node& child : node.children()) std::ranges::copy(DrawnWheelAngles(child), std::back_inserter(angles));
  return angles;
}

// A pointer on the line between two prizes looks rigged, whichever of them is paid. A loaded machine gives frames of
// any length, and the wheel stops in the same place after each.
TEST_F(HomeJourney, TheWheelComesToRestWellInsideThePrizesSector) {
  constexpr float kClearOfEdges = 10;
  constexpr float kLongestFrame = 0.3f;
  // The wheel rests half a second on the prize before the prize covers it; less a little for the clock's rounding.
  constexpr double kRestSeen = 0.49;
  const std::vector<DrawnPrize> prizes = DrawnPrizes();
  // Degrees from one angle on to the next, the way the angles grow.
  const auto onward = [](float from, float to) { return std::fmod(to - from + 720.0f, 360.0f); };
  std::set<int> paid;
  game.frame_seconds = [frames = Random(7)]() mutable { return frames.Float(1.0f / 120, kLongestFrame); };
  game.CreatePlayer();
  for (int spin = 0; spin < 12; ++spin) {
    game.ChangeAccount([](server::Player& player) { player.bonus_date.clear(); });
    const int before = game.Account().free_gem;
    game.EnterHome();
    game.PointOf("ストップ");
    game.Wait(0.37f * static_cast<float>(spin));
    game.Tap("ストップ");
    const int gems = game.Account().free_gem - before;
    // What the player last saw of the wheel before the prize covered it, and since when it stood still.
    std::size_t most_drawn = 0;
    float last_seen = 0;
    double still_since = 0;
    double hidden_at = 0;
    game.WaitUntil(
        [&] {
          const std::vector<float> drawn = DrawnWheelAngles(game.engine().root());
          most_drawn = std::max(most_drawn, drawn.size());
          const double now = game.clock().Elapsed();
          if (drawn.empty()) {
            if (hidden_at == 0) hidden_at = now;
          } else {
            if (drawn.front() != last_seen) still_since = now;
            last_seen = drawn.front();
            hidden_at = 0;
          }
          return game.Sees(fmt::format("スカルジェム × {}", gems));
        },
        "the prize");
    paid.insert(gems);

    const auto prize = std::ranges::find(prizes, gems, &DrawnPrize::gems);
    ASSERT_NE(prize, prizes.end()) << gems;
    EXPECT_EQ(most_drawn, 1U) << "spin " << spin << ": a second wheel stood in the scene";
    const float width = onward(prize->from, prize->to);
    const float into = onward(prize->from, last_seen);
    EXPECT_TRUE(into >= kClearOfEdges && into <= width - kClearOfEdges)
        << "spin " << spin << ": " << gems << " gems, last seen " << into << " degrees into a sector of " << width;
    EXPECT_GE(hidden_at - still_since, kRestSeen) << "spin " << spin << ": the wheel was hidden before it came to rest";
  }
  EXPECT_GE(paid.size(), 3U);
}

TEST_F(HomeJourney, SevenTabs) {
  Enter();
  for (const char* tab : {"クエスト", "編成", "強化", "ガチャ", "交換", kMenuTab, "ホーム"}) {
    OpenTab(tab);
    Photograph(tab, "tab");
    ExpectAgreement();
  }
}

TEST_F(HomeJourney, StaminaClockAndRefill) {
  Enter([](server::Player& player) {
    player.stamina = 3;
    player.free_gem = 4;
    player.charge_gem = 13;
  });
  const int cap = game.data().stamina_max;
  EXPECT_TRUE(game.Sees(fmt::format("3/{}", cap)));
  game.clock().Advance(10 * 60);
  game.WaitFor(fmt::format("5/{}", cap), 1);
  EXPECT_TRUE(game.Sees("04:5"));

  OpenTab(kMenuTab);
  game.link.FailNext("recovery_stamina", Fault::TimedOut);
  game.Tap("スタミナ回復");
  game.Tap("はい");
  Answer(kError);
  EXPECT_EQ(game.data().get_all_gem(), 17);
  game.Tap("スタミナ回復");
  game.Tap("はい");
  game.WaitFor(fmt::format("{0}/{0}+5", cap));
  game.Wait(1);
  EXPECT_FALSE(game.Sees("あと"));

  game.Tap("所持数拡張");
  game.Tap("はい");
  game.WaitFor("スカルジェムが3個足りません。");
  Photograph("キャンセル", "short-of-gems");
  game.Tap("キャンセル");
  ExpectAgreement();
}

/// Plays in a zone of its own for as long as it lives, as a device set to that zone does.
class Zone {
 public:
  explicit Zone(const char* name) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", name, 1);
    tzset();
  }
  ~Zone() {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  Zone(const Zone&) = delete;
  Zone& operator=(const Zone&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST_F(HomeJourney, TheStaminaClockAgreesWithTheServerAfterARestartOnTheNightTheClocksGoOn) {
  // The last point came three minutes before the restart, at 1:58 by winter time, so the next one is due in two
  // minutes, though by the clock on the wall it would have been due an hour ago.
  const Zone zone("America/Los_Angeles");
  game.clock().Advance(
      std::chrono::duration<double>(MakeDateTime(2027, 3, 14, 3, 1) - game.clock().LocalNow()).count());
  game.CreatePlayer([](server::Player& player) {
    player.stamina = 10;
    player.stamina_tick -= std::chrono::minutes(3);
  });
  game.EnterHome();
  const int cap = game.data().stamina_max;
  for (int frame = 0; frame < 60; ++frame, game.Step()) {
    ASSERT_TRUE(game.Sees(fmt::format("10/{}", cap)) && game.Sees("01:5"))
        << "frame " << frame << ": " << Join(game.ShownTexts(), " | ");
  }
  game.clock().Advance(2 * 60);
  game.WaitFor(fmt::format("11/{}", cap), 1);
  EXPECT_TRUE(game.Sees("04:5"));
}

TEST_F(HomeJourney, AccountLinkAndRelease) {
  Enter();
  OpenTab(kMenuTab);
  game.link.FailNext("set_facebookid", Fault::Dropped);
  game.Tap("アカウント連携");
  game.Tap("連携する");
  Photograph("続ける", "login");
  game.Tap("続ける");
  Answer(kError);
  Answer("Facebookアカウントと連携しました");
  EXPECT_EQ(game.Account().facebook_hash, game.server().store().links().Hash(game.device.social_user_id));

  game.link.FailNext("set_facebookid", Fault::Refused);
  for (const char* outcome : {kError, "解除しました。"}) {
    EXPECT_TRUE(save().Exists(save_facebook_id));
    game.Tap("アカウント連携");
    game.Tap("解除する");
    Answer(outcome);
  }
  EXPECT_FALSE(save().Exists(save_facebook_id));
  EXPECT_EQ(game.Account().facebook_hash, "");
}

TEST_F(HomeJourney, ALoginThatAnotherAccountHoldsIsToldSoOnce) {
  // The stand-in login is one per person on the machine, so a second data folder meets the first one's link.
  Driver first_folder(2, game.world());
  first_folder.CreatePlayer([&](server::Player& player) {
    player.facebook_hash = game.server().store().links().Hash(game.device.social_user_id);
  });
  Enter();
  OpenTab(kMenuTab);
  game.Tap("アカウント連携");
  game.Tap("連携する");
  game.Tap("続ける");
  Photograph("OK", "link-held-elsewhere");
  Answer("すでに別のアカウントと");
  Settle();
  EXPECT_EQ(game.link.Count("set_facebookid"), 1);
  EXPECT_FALSE(save().Exists(save_facebook_id));
  EXPECT_EQ(game.Account().facebook_hash, "");
}

/// Links the account of the device at home and takes it over onto a second one.
void TakeOverOnAnotherDevice(Driver& game) {
  Driver new_device(2, game.world());
  new_device.device.social_user_id = game.device.social_user_id;
  game.ChangeAccount([&](server::Player& player) {
    player.facebook_hash = game.server().store().links().Hash(game.device.social_user_id);
  });
  new_device.Launch();
  new_device.Tap("TapStart");
  new_device.Tap("同意する");
  new_device.Tap("データ引き継ぎ");
  new_device.Tap("続ける");
  new_device.WaitForScene(kMainScene);
}

TEST_F(HomeJourney, ADeviceWhoseAccountWasTakenOverSaysSoAndLeadsToTheWelcome) {
  Enter([](server::Player& player) { player.soul = 777; });
  const std::string account = std::to_string(game.Account().id);
  const std::filesystem::path file = game.settings.data_dir / Platform::kSaveFile;
  TakeOverOnAnotherDevice(game);

  game.Tap("プレゼント");
  game.Tap("受取");
  Photograph("OK", "taken-over");
  EXPECT_FALSE(game.Sees(kError));
  // After a restart too, rather than a retry that can never succeed.
  game.Launch();
  game.Tap("TapStart");
  Answer("この端末では、このアカウントで遊べなくなりました。");
  game.PointOf("はじめから");
  EXPECT_TRUE(game.CanTap("データ引き継ぎ"));
  EXPECT_EQ(SaveStore(file.string() + ".damaged-1").Load<std::string>(save_viewer_id), account);
  EXPECT_EQ(save().Load<int>(save_policy_flg), 1);

  // The take-over brings the account back.
  game.Tap("データ引き継ぎ");
  game.Tap("続ける");
  game.WaitForScene(kMainScene);
  EXPECT_EQ(save().Load<std::string>(save_viewer_id), account);
  EXPECT_EQ(game.data().soul, 777);
}

TEST_F(HomeJourney, ADeviceWhoseAccountWasTakenOverSaysSoWhateverItAsksFirst) {
  Enter();
  TakeOverOnAnotherDevice(game);
  // The tab asks for the draws' step without the runner, and then shows the failure itself.
  game.Tap("ガチャ");
  game.WaitFor("この端末では、このアカウントで遊べなくなりました。");
  EXPECT_FALSE(game.Sees(kError));
  game.Tap("OK");
  game.PointOf("はじめから");
  EXPECT_TRUE(game.CanTap("データ引き継ぎ"));
}

TEST_F(HomeJourney, Menus) {
  Enter();
  game.Tap("お知らせ");
  // The page is read off the frame, so the panel opens on the wheel of its loading.
  game.WaitFor("毎日の運だめし");
  Photograph("Close", "news");
  game.Tap("Close");

  OpenTab(kMenuTab);
  game.Tap("サウンド");
  game.Tap("Volume1");
  EXPECT_NEAR(save().Load<float>(save_voice).value(), 50, 1);
  EXPECT_EQ(save().Load<float>(save_bgm), 100);
  Photograph("Back", "volumes");
  game.Tap("Back");

  game.Tap("ヘルプ");
  const std::string id = std::to_string(game.Account().id);
  game.WaitFor("ユーザーID:" + id);
  Photograph("Back", "help");
  game.Tap("Back");

  game.Tap("お問い合わせ");
  game.Tap("はい");
  EXPECT_THAT(game.device.opened,
              ElementsAre(AllOf(StartsWith("mailto:" + game.settings.support_mail + "?subject=%E3%80%90"),
                                HasSubstr("%5D" + id + "%0A"))));
  game.Tap("タイトルへ");
  game.Tap("はい");
  game.WaitForScene(kTitleScene);
}

// A desktop without a mail program still tells the player where to write, and what.
TEST_F(HomeJourney, ContactWithoutAMailAppShowsTheMail) {
  Enter();
  game.device.opens = false;
  OpenTab(kMenuTab);
  game.Tap("お問い合わせ");
  game.Tap("はい");
  game.WaitFor("メールアプリを開けませんでした");
  for (const std::string& part : {game.settings.support_mail, "【" + game.settings.display_name + "】お問い合わせ",
                                  "[ユーザーID]" + std::to_string(game.Account().id)}) {
    EXPECT_TRUE(game.Sees(part)) << part;
  }
  Photograph("OK", "no-mail-app");
  game.Tap("OK");
  EXPECT_FALSE(game.Sees("メールアプリを開けませんでした"));
}

TEST_F(HomeJourney, GalleryReplaysAStoryAndComesBack) {
  Enter([](server::Player& player) { player.cleared_quests = {1, 5, 10, 25}; });
  OpenTab(kMenuTab);
  game.Tap("ギャラリー");
  Photograph("ストーリー3", "gallery");
  EXPECT_FALSE(game.Sees("ストーリー5"));
  game.Tap("ストーリー2");
  game.Tap("はい");
  game.WaitForScene(kStoryScene);
  game.TapThrough();
  game.WaitForScene(kMainScene);
  game.PointOf("ストーリー2");
}

TEST_F(HomeJourney, ReviewPromptReturnsUntilItIsAnswered) {
  Enter();
  const auto return_from_a_clear = [this] {
    game.data().review_dialog = true;
    game.data().fromscene = FromScene::Dangeon;
    game.services().dialogs.GoScene(kMainScene);
    game.Wait(2);
  };
  game.ChangeAccount([](server::Player& player) { player.soul += 777; });
  game.link.FailNext("get_user", Fault::Dropped);
  return_from_a_clear();
  Answer(kError);
  Photograph("あとで", "review");
  game.Tap("あとで");
  ExpectAgreement();

  return_from_a_clear();
  game.Tap("レビューする");
  EXPECT_THAT(game.device.opened, ElementsAre(game.settings.store_url));
  return_from_a_clear();
  Settle();
}

TEST_F(HomeJourney, TheNewsFadesOutWhereItGoesOnBelow) {
  Enter();
  game.Tap("お知らせ");
  game.WaitFor("毎日の運だめし");
  game.Wait(0.5f);
  // The last heading stands at the page's edge, and is faded, not cut.
  EXPECT_THAT(game.WordsUnder("PageFade"), testing::Contains("毎日の運だめし"));
  const Vec2 middle = game.PointOf("Page");
  for (int drags = 0; drags < 3; ++drags) game.Drag(middle, middle + Vec2(0, 300));
  game.Wait(1.0f);
  EXPECT_FALSE(game.Sees("PageFade")) << "the fade at the end of the page";
  EXPECT_TRUE(game.Sees("ルーレット"));
}

}  // namespace
}  // namespace cd::test

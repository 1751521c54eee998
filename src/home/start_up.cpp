/*
 * Decides what the player sees first on entering the home scene. A tutorial step with a lesson
 * comes before everything else and skips the login bonus. Otherwise the bonus is requested, at
 * once when coming from the title and through `PlayerInfoSet` from elsewhere, and its reply leads
 * to the roulette or to the first tab. `fromscene` and `story_id` steer that choice and are reset
 * once it is made.
 */
#include "home/start_up.h"

#include "data/save_keys.h"
#include "home/bonus/login_roulette.h"
#include "home/menu/news_panel.h"
#include "home/menu/option_tab.h"
#include "home/menu/support.h"
#include "home/quest/quest_start.h"
#include "home/stage/hall_tab.h"

namespace cd::home {
namespace {

constexpr int kLastStory = 13;

struct Lesson {
  std::vector<std::string> lines;
  Guide tab;
};

// No lesson for a step means that `StartUp` goes on to the login bonus.
std::optional<Lesson> LessonAt(TutorialStep step) {
  switch (step) {
    case TutorialStep::PartyLesson:
      return Lesson{{"さて最後に妄想世界に持ち込む概念をお選びください。"}, Guide::WeaponTab};
    case TutorialStep::TutorialQuest:
      return Lesson{{"さて、お客様。\nこれから奴の妄想を打ち砕くやり方をお教えいたします。",
                     "しっかり覚えて私のコマ…\nいやいや、良き友人として共に苦難を乗り越えましょう。"},
                    Guide::QuestTab};
    case TutorialStep::LevelUpLesson:
      return Lesson{{"お帰りなさいませ。お客様。", "次は強化の方法をお教えいたしましょう。"}, Guide::StrengthTab};
    case TutorialStep::AwakeningLesson: return Lesson{{"続いて概念を強化しましょう。"}, Guide::StrengthTab};
    default: return std::nullopt;
  }
}

void OpenFirstTab(HomeController& home) {
  switch (home.services.data.fromscene) {
    case FromScene::Title:
      // The news stays closed when a quest was interrupted.
      if (!HasInterruptedQuest(home.services.data)) home.news().Information();
      return home.HomeSegue(HomeTab::Home);
    case FromScene::Gacha: return home.HomeSegue(HomeTab::Gacha);
    case FromScene::Dangeon: return home.HomeSegue(HomeTab::Home);
    case FromScene::Trade: return home.HomeSegue(HomeTab::Exchange);
    // The gallery is opened from the option tab, so that tab must be switched to first.
    case FromScene::Gallery: home.HomeSegue(HomeTab::Option); return home.options().Gallery();
    case FromScene::None: return home.hall().ShowLeader();
  }
}

void RouteWithoutBonus(HomeController& home) {
  Data& data = home.services.data;
  OpenFirstTab(home);
  // The request for a review waits for this message to be closed, so the two do not overlap.
  if (data.fromscene != FromScene::Gallery && data.story_id == kLastStory) {
    home.services.dialogs.ShowSystemDialog(
        {"これ以降のクエストはアップデートにて追加されていきます。\n更新をお待ちください。"},
        [&home] { AskForReviewIfDue(home); });
  } else {
    AskForReviewIfDue(home);
  }
  // Cleared last, since the choice of tab and the test above both read them; a later call does not
  // repeat this entry's message or tab.
  data.story_id = 0;
  data.fromscene = FromScene::None;
}

Routine LoginBonusLoad(HomeController& home) {
  Services& services = home.services;
  const Reply reply = co_await services.dialogs.Exchange(services.data.requests.get_login_bonus());
  // Whether it holds a value is what counts: a bonus of 0 still goes to the roulette, and only a
  // reply without "loginbonus" goes straight to the tabs.
  std::optional<int> gems;
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    if (json.Has("loginbonus")) gems = json["loginbonus"].Int();
  });
  if (!read) {
    // The retry starts a fresh routine, as this one ends here.
    services.dialogs.ErrorDialog([&home] { home.Start(LoginBonusLoad(home)); });
  } else if (gems) {
    co_await home.roulette().Present(*gems);
  } else {
    // Its tab switch stops this routine, which has no wait left.
    RouteWithoutBonus(home);
  }
}

}  // namespace

void StartUp(HomeController& home) {
  Services& services = home.services;
  services.dialogs.NowLoading(false);
  services.sound.PlayBGM(Bgm::Home);
  home.SetStatus();

  const auto LoginBonus = [&home] { home.Start(LoginBonusLoad(home)); };
  if (const std::optional<Lesson> lesson = LessonAt(services.data.tutorial_step())) {
    home.hall().ShowLeader();
    // The tab is copied into the callback because `lesson` is gone by the time the dialog is
    // closed.
    services.dialogs.ShowCharaDialog("vm", lesson->lines,
                                     [&home, tab = lesson->tab] { home.guides.Show({tab, Guide::TabMask}); });
  } else if (services.data.fromscene == FromScene::Title) {
    LoginBonus();
  } else {
    home.PlayerInfoSet(LoginBonus);
  }
}

}  // namespace cd::home

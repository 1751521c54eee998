/*
 * Builds the home scene's layers, plugs in the tabs and carries out the switch from one tab to
 * another. HomeSegue lets the old tab refuse, stops the running routines, hides the old panels,
 * then shows the new tab's first panels and opens it. PlayerInfoSetLoad reloads the player and
 * tells the tabs through SetStatus before it runs the caller's callback. The two panel lists
 * decide what a switch hides and shows, and homesegue_loading keeps the switch from being stopped
 * halfway.
 */
#include "home/home_controller.h"

#include "home/bonus/login_roulette.h"
#include "home/frame/status_bar.h"
#include "home/frame/tab_bar.h"
#include "home/menu/gem_services.h"
#include "home/menu/news_panel.h"
#include "home/menu/option_tab.h"
#include "home/quest/quest_start.h"
#include "home/quest/quest_tab.h"
#include "home/stage/hall_tab.h"
#include "home/start_up.h"
#include "home/widgets/character_panel.h"

namespace cd::home {
namespace {

constexpr float kShortestSwitch = 0.5f;

}  // namespace

HomeController::HomeController(Services& game_services) : services(game_services) {}

// Defined here, where the types that the header merely declares are complete, as the unique_ptr
// members need for deletion.
HomeController::~HomeController() = default;

void HomeController::OnCreated() {
  // Must come first: the panels below are given modal_layer_, and AddTabPanel needs tab_layer_.
  BuildFrame();
  hall_ = &AddTab<HallTab>(HomeTab::Home);
  quests_ = &AddTab<QuestTab>(HomeTab::Quest);
  options_ = &AddTab<OptionTab>(HomeTab::Option);
  character_panel_ = std::make_unique<CharacterPanel>(modal_layer(), services);
  news_ = std::make_unique<NewsPanel>(modal_layer(), services);
  roulette_ = std::make_unique<LoginRoulette>(*this);
  Opendialog(now_home_);
}

void HomeController::BuildFrame() {
  Node& screen = AddCanvas(*node().parent(), "Ui");
  wallpaper_ = &AddBackdrop(screen, "Wallpaper", services.assets.Ui("bg_menu"));
  tab_layer_ = &AddGroup(screen, "Tabs", kTabArea);
  status_bar_ = std::make_unique<StatusBar>(
      *this, services.data, BuildStatusBarView(screen, services.assets, [this] { MenuRecoveryStamina(*this); }));
  WidgetOf(guides.Bind(Guide::InsideTab, AddGroup(screen, "Lock", {0, 0, 0, kStatusBarHeight}))).blocks = true;
  guides.Bind(Guide::TabMask, AddDim(screen, "Mask", 0.5f));
  // Later siblings lie on top, so the bar stands above the mask, the modals above both bars, and
  // the cover above them all.
  tab_bar_ = std::make_unique<TabBar>(screen, services.assets, guides, [this](HomeTab tab) { HomeSegue(tab); });
  modal_layer_ = &AddGroup(screen, "Modals");
  cover_ = &AddDim(screen, "Cover", 0);
  cover_->SetActive(false);
}

void HomeController::OnStart() { StartUp(*this); }

void HomeController::Update() {
  status_bar_->Tick();
  roulette_->Turn(engine().time().delta());
}

Node& HomeController::AddTabPanel(HomeTab tab, std::string name) {
  Node& panel = AddGroup(*tab_layer_, std::move(name));
  panel.SetActive(false);
  dialogs_[std::to_underlying(tab)].push_back(&panel);
  return panel;
}

Node& HomeController::AddFirstPanel(HomeTab tab, std::string name) {
  // The panel lands in both lists: dialogs_ to be hidden on leaving, dialogs_first_ to be shown on
  // arrival.
  return *dialogs_first_[std::to_underlying(tab)].emplace_back(&AddTabPanel(tab, std::move(name)));
}

Node& HomeController::AddGuide(Guide guide, Parent parent, Area target, HandPlace place) {
  return guides.Bind(guide, AddPointer(parent, target, services.assets.Ui("hand"), place));
}

void HomeController::HomeSegue(HomeTab tab) {
  // A tab with no object plugged in has a null entry here, and the switch goes ahead.
  if (const auto& old = tabs_[std::to_underlying(now_home_)]; old && !old->MayLeaveFor(tab)) return;
  // Comes before Start, or it would stop the new switch's own routine. ResetList likewise has to
  // run while now_home_ still names the old tab.
  StopCommand();
  ResetList(now_home_);
  now_home_ = tab;
  Start(HomeSegueLoad());
  Opendialog(tab);
  OpenTab(tab);
}

void HomeController::OpenTab(HomeTab tab) {
  // The offer follows the opener, also when that waits for the holdings: a dialog that the opener shows after it
  // would take its answer.
  const auto open = [this, tab] {
    if (const auto& opened = tabs_[std::to_underlying(tab)]) opened->Open();
    OfferResume(*this);
  };
  if (services.data.holdings_unsure) {
    PlayerInfoSet(open);
  } else {
    open();
  }
}

Routine HomeController::HomeSegueLoad() {
  DialogController& dialogs = services.dialogs;
  homesegue_loading = true;
  NowLoading(true);
  dialogs.NowLoading(true);
  dialogs.loading_on = true;
  // The service outlives this scene, and must not keep the overlay locked.
  ScopeExit unlock([&dialogs] { dialogs.loading_on = false; });
  co_await Seconds(kShortestSwitch);
  NowLoading(false);
  // The lock is lifted first, or the overlay would not go away on the next line.
  unlock.Run();
  dialogs.NowLoading(false);
  homesegue_loading = false;
}

void HomeController::ResetList(HomeTab tab) {
  for (Node* panel : dialogs_[std::to_underlying(tab)]) panel->SetActive(false);
}

void HomeController::Opendialog(HomeTab tab) {
  tab_bar_->Select(tab);
  wallpaper_->SetActive(tab != HomeTab::Home);
  hall_->ShowRoom(tab == HomeTab::Home);
  for (Node* panel : dialogs_first_[std::to_underlying(tab)]) panel->SetActive(true);
}

void HomeController::StopCommand() {
  // HomeSegueLoad runs on this controller too; stopped during its wait, it would leave the cover
  // on.
  if (homesegue_loading) return;
  StopAllRoutines();
  services.assets.StopCommand();
}

void HomeController::SetStatus() {
  status_bar_->SetStatus();
  for (const auto& tab : tabs_) {
    if (tab) tab->OnStatus();
  }
}

Routine HomeController::PlayerInfoSetLoad(Action player_info_callback) {
  if (co_await services.dialogs.PlayerInfoLoad() == RequestStatus::Failure) {
    // The retry is a new routine with the same callback, which therefore runs after the first load
    // that does not fail. The callback may be empty.
    services.dialogs.ErrorDialog([this, player_info_callback] { PlayerInfoSet(player_info_callback); });
    co_return;
  }
  SetStatus();
  if (player_info_callback) player_info_callback();
}

void HomeController::RedrawQuestParty() { quests_->RedrawParty(); }

}  // namespace cd::home

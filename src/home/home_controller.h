// The controller of the home scene. It owns the bars and one object for each tab, and hosts the routines of them all,
// so that a tab switch can stop them:
//
//   class SaleTab : public Tab {
//     explicit SaleTab(HomeController& home) : menu_(home.AddFirstPanel(HomeTab::Exchange, "Menu")) {}
//     void Open() override { home_.Start(ListLoad()); }
//   };
//   home.AddTab<SaleTab>(HomeTab::Exchange);
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "home/frame/guides.h"
#include "home/tab.h"
#include "shell/services.h"

namespace cd::home {

class CharacterPanel;
class HallTab;
class LoginRoulette;
class NewsPanel;
class OptionTab;
class QuestTab;
class StatusBar;
class TabBar;

class HomeController : public Component {
 public:
  explicit HomeController(Services& game_services);
  ~HomeController() override;

  // ---- Building ----

  /// Makes a `T(*this, args...)` and plugs it in.
  template <std::derived_from<Tab> T, typename... Args>
  T& AddTab(HomeTab tab, Args&&... args) {
    auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *made;
    tabs_[std::to_underlying(tab)] = std::move(made);
    return added;
  }
  /// A hidden group of the size of `kTabArea`, over the menus' wallpaper. Leaving the tab hides it again.
  Node& AddTabPanel(HomeTab tab, std::string name);
  /// The same, and every switch to the tab shows it.
  Node& AddFirstPanel(HomeTab tab, std::string name);
  /// The whole screen, above both bars: the parent of modals, which their own buttons close.
  Node& modal_layer() const { return *modal_layer_; }
  /// Places a pointer at `target` that is shown while the guide is.
  Node& AddGuide(Guide guide, Parent parent, Area target, HandPlace place = {});

  // ---- Tabs ----

  void HomeSegue(HomeTab tab);
  /// Stops every routine started on this controller and every pending picture, unless a tab switch is running.
  void StopCommand();
  /// An unseen cover that swallows every touch.
  void NowLoading(bool on) { cover_->SetActive(on); }
  void GoScene(std::string name) { services.dialogs.GoScene(std::move(name)); }

  // ---- The player ----

  void SetStatus();
  /// Reloads the player, offering to retry until it works, then redraws the bar and runs `player_info_callback`.
  void PlayerInfoSet(Action player_info_callback) { Start(PlayerInfoSetLoad(std::move(player_info_callback))); }
  Routine PlayerInfoSetLoad(Action player_info_callback);

  // ---- Home's own screens; see also menu/gem_services.h ----

  StatusBar& status_bar() const { return *status_bar_; }
  CharacterPanel& character_panel() const { return *character_panel_; }
  NewsPanel& news() const { return *news_; }
  LoginRoulette& roulette() const { return *roulette_; }
  HallTab& hall() const { return *hall_; }
  OptionTab& options() const { return *options_; }
  /// Draws the party of the chosen quest again, if it is on show: after a card's lock has changed.
  void RedrawQuestParty();

  void OnCreated() override;
  void OnStart() override;
  void Update() override;

  Services& services;
  Guides guides;
  bool homesegue_loading = false;
  /// Set by whoever has the detail views: a hold on a card or the leader of a quest's party calls these with the index
  /// in `Data::concepts` or `Data::characters`.
  std::function<void(int index)> ConceptDetail;
  std::function<void(int index)> CharacterDetail;

 private:
  void BuildFrame();
  Routine HomeSegueLoad();
  /// A tab shows the player's holdings, which are loaded again first when something paid may have gone unseen; then
  /// an interrupted quest is offered.
  void OpenTab(HomeTab tab);
  void ResetList(HomeTab tab);
  void Opendialog(HomeTab tab);

  HomeTab now_home_ = HomeTab::Home;
  std::array<std::unique_ptr<Tab>, kTabCount> tabs_;
  std::array<std::vector<Node*>, kTabCount> dialogs_;
  std::array<std::vector<Node*>, kTabCount> dialogs_first_;
  Node* wallpaper_ = nullptr;
  Node* tab_layer_ = nullptr;
  Node* modal_layer_ = nullptr;
  Node* cover_ = nullptr;
  std::unique_ptr<StatusBar> status_bar_;
  std::unique_ptr<TabBar> tab_bar_;
  std::unique_ptr<CharacterPanel> character_panel_;
  std::unique_ptr<NewsPanel> news_;
  std::unique_ptr<LoginRoulette> roulette_;
  HallTab* hall_ = nullptr;
  QuestTab* quests_ = nullptr;
  OptionTab* options_ = nullptr;
};

}  // namespace cd::home

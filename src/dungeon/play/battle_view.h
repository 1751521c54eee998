// The battle display: keeps the controls and panels in step with the quest. Nothing here changes the quest itself.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "dungeon/play/hud_view.h"
#include "dungeon/play/quest_panels.h"

namespace cd::dungeon {

class BattleDisplay : public Component {
 public:
  explicit BattleDisplay(GameController& game) : game_(game) {}

  // The counters and cards.
  void ShowParty(const PlayerState& player);
  void ShowHp(std::int64_t hp, std::int64_t max, bool danger);
  void ShowSouls(std::int64_t souls, bool full);
  void ShowChests(int count);
  void ShowUses(int slot, const ConceptSlot& card);
  void ShowItems(std::span<const ItemId> items);
  void ShowStatuses(const PlayerState& player);
  void BattleTab(CardTab tab);
  CardTab tab() const { return tab_; }

  // Messages and explanations.
  void ShowLog(std::span<const std::string> lines);
  void HideLog();
  void ExplainText(bool shown) { hud_.explain.root->SetActive(shown); }
  /// An empty name hides it.
  void ShowBossName(const std::string& name);
  void ShowHint(Hint hint, bool shown) { hud_.hints.at(hint)->SetActive(shown); }

  // The controls.
  void ShowRing(bool shown, bool attack_button = true);
  void ShowAutoMode(bool on);
  void DisableAutoMode() { hud_.auto_button->SetInteractable(false); }
  void ResetEye() { hud_.eye->Reset(); }
  /// Clears the screen of the controls and the map, while the camera is away.
  void ShowHud(bool shown);

  // The panels.
  void MenuOpen();
  void MessageLogAll();
  void ShowControls() { AddControlsHelp(node()); }
  void ShowClearBanner();
  void ShowGameOver();
  ResultView ShowResult();
  const CurtainView& curtain() const { return *curtain_; }
  const ContinueView& continue_panel() const { return *continue_panel_; }

  Node& hp_bars() const { return *hud_.hp_bars; }

  void OnCreated() override;
  void LateUpdate() override;

 private:
  void BindCards(std::span<const CardView> cards, void (BattleDisplay::*explain)(int),
                 void (*play)(GameController&, int));
  void OpenExplain(int slot);
  void ItemOpenExplain(int slot);
  void Explain(std::string title, std::string counter, std::string body);
  void AddStatusIcon(const std::string& icon, int number, std::string explanation);
  void ClosePanels();

  GameController& game_;
  Node* screen_ = nullptr;
  HudView hud_{};

  CardTab tab_ = CardTab::Concepts;

  std::optional<MenuView> menu_;
  std::optional<FullLogView> full_log_;
  std::optional<ContinueView> continue_panel_;
  std::optional<CurtainView> curtain_;
};

}  // namespace cd::dungeon

// The layouts of what covers the dungeon: the floor change, the menus, the continue panel and the result screen.
#pragma once

#include <string>
#include <vector>

#include "dungeon/game_controller.h"
#include "ui/theme.h"

namespace cd::dungeon {

/// The black between two floors.
struct CurtainView {
  Routine Close(Component& host) const;
  void Announce(std::string quest_title, std::string stage_text) const;
  void Open() const { root.SetActive(false); }

  Node& root;
  Node& announcement;
  Text& title;
  Text& stage;
};

struct ContinueView {
  void Show(const Data& data) const;

  Node& root;
  Text& all_gems;
  Text& paid_gems;
  Text& free_gems;
};

struct MenuView {
  Node& root;
  Text& title;
  Text& floor;
};

struct FullLogView {
  Node& root;
  ScrollView& list;
  /// Stands in for the rows while the quest has logged nothing.
  Node& empty_note;
};

struct ResultView {
  Text& souls;
  Text& formula;
  Text& experience;
  Text& rank;
  Text& to_next;
  Gauge& bar;
  Node& rank_up;
  Node& first_clear;
  Node& proceed;
  /// Over the cards from the chests, and hidden to reveal them.
  std::vector<Node*> card_backs;
};

// These start hidden.
CurtainView AddCurtain(Node& screen);
ContinueView AddContinuePanel(Node& screen, GameController& game);
MenuView AddMenu(Node& screen, GameController& game);
FullLogView AddFullLog(Node& screen);

// These are made when they are needed.
void AddControlsHelp(Node& parent);
void AddClearBanner(Node& screen, GameController& game);
void AddGameOver(Node& screen, GameController& game);
ResultView AddResult(Node& screen, GameController& game);

}  // namespace cd::dungeon

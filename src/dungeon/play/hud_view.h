// The layout of the controls and counters that lie over the dungeon.
#pragma once

#include <array>
#include <map>

#include "dungeon/combat/battle_concept.h"
#include "dungeon/play/camera_rig.h"
#include "ui/theme.h"

namespace cd::dungeon {

enum class CardTab { Concepts = 0, Items = 1 };

/// What the tutorial points at.
enum class Hint { Player, ItemTab, Eye, AutoMode };

struct CardView {
  BattleConcept* gesture;
  Image* picture;
  Image* kind;
  Text* uses;
};

struct ExplainView {
  Node* root;
  Text* title;
  Text* counter;
  Text* body;
};

struct HudView {
  Node* root;
  Node* hp_bars;
  Node* ring;
  Node* attack_button;

  Image* portrait;
  Text* level;
  Gauge* hp_bar;
  Text* hp_text;
  Text* souls;
  Text* chests;
  Node* statuses;

  Text* log;
  ExplainView explain;
  Text* status_explain;
  Text* boss_name;

  std::array<Node*, 2> tabs;
  std::array<Button*, 2> tab_buttons;
  std::array<CardView, rules::kPartySlots> concepts;
  std::array<CardView, kMaxBelongings> items;
  Button* auto_button;
  Button* speed_button;
  Node* auto_badge;
  CameraMove* eye;
  std::map<Hint, Node*> hints;
};

/// Also fills `game.battle_ui`. Its buttons call `game.display`.
HudView BuildHud(Node& screen, GameController& game);

}  // namespace cd::dungeon

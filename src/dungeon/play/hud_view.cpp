#include "dungeon/play/hud_view.h"

#include "dungeon/floors/minimap.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/bar_spacing.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/tap_input.h"
#include "engine/render/camera.h"
#include "shell/services.h"
#include "ui/gestures.h"
#include "ui/motion.h"

namespace cd::dungeon {
namespace {

constexpr float kStatusBarHeight = 88;
constexpr float kButtonRow = 784;
/// The top of the message log at its smallest, just above the row of buttons.
constexpr float kLogTop = kButtonRow - 48;
/// Where the row of the log, speed and auto buttons begins and ends.
constexpr float kModeRowLeft = 262;
constexpr float kModeRowRight = 532;
constexpr float kCardRow = 846;
constexpr float kCardSize = 98;
constexpr float kCardPitch = 105;
constexpr Vec2 kEyeCentre{490, 728};

constexpr TextStyle kCounter{.size = 22, .font = Font::Bold, .align = Align::Right};

void AddStatusBar(HudView& hud, GameController& game) {
  AssetManager& assets = game.services.assets;
  Node& bar = AddPanel(*hud.root, {0, 0, 0, kStatusBarHeight}, PanelStyle::Bar, "StatusBar");
  hud.portrait = &AddPicture(bar, {8, 6, 76, 76});
  hud.hp_bar = &AddGauge(bar, {94, 10, 370, 30});
  hud.hp_bar->node().Add<Flashing>(0.6f).SetEnabled(false);
  hud.hp_text = &AddLabel(bar, {94, 10, 370, 30}, {}, {.font = Font::Bold, .outlined = true});
  hud.level = &AddHeading(bar, {98, 46, 100, 34}, {}, 22, Align::Left);
  const auto add_counter = [&](float x, const char* icon) {
    Node& well = AddPanel(bar, {x, 47, 120, 32}, PanelStyle::Inset);
    AddPicture(well, {2, -3, 38, 38}, assets.Ui(icon));
    return &AddLabel(well, {40, 0, -12, 0}, {}, kCounter);
  };
  hud.souls = add_counter(214, "soul");
  hud.chests = add_counter(344, "chest");
  AddIconButton(bar, {476, 16, 54, 54}, Icon::Menu, "Menu", [&game] { game.display->MenuOpen(); });
  hud.statuses = &AddStack(*hud.root, "Statuses", {8, 94, 364, 44}, {.columns = 8, .spacing = 1});
}

void AddRing(HudView& hud, GameController& game) {
  constexpr float kSize = 250;
  hud.ring = &AddGroup(*hud.root, "Ring", {0, 0, kSize, kSize});
  for (const DirectionCode direction : kDirections) {
    const Vec2 way = glm::normalize(Vec2(StepOf(direction).x, -StepOf(direction).y));
    Text& arrow = AddIcon(*hud.ring, {0, 0, 64, 64}, Icon::Up, theme::kPaleGold);
    arrow.outline = 2;
    arrow.node().SetLocalPosition({way * Vec2(104, 88), 0});
    arrow.node().SetLocalEuler({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
  }
  const auto swing = [&game] {
    if (game.turn.input_ok) SwingInPlace(game);
  };
  hud.attack_button = &AddButton(*hud.ring, {55, 262, 140, 56}, "攻撃", swing,
                                 {.style = ButtonStyle::Danger, .icon = Icon::Sword, .sound = UiSound::None})
                           .node();
  hud.ring->SetActive(false);
}

void AddMessages(HudView& hud) {
  Node& log = AddPanel(*hud.root, {8, kLogTop, 430, 40}, PanelStyle::Glass, "Log");
  WidgetOf(log).SetPivot({0, 0});
  log.Add<MessaggeLogClose>(log);
  hud.log = &AddLabel(log, {12, 7, -10, -8}, {}, {.size = 17, .align = Align::BottomLeft});
  hud.log->format.line_spacing = 1.3f;

  Node& status = AddPanel(*hud.root, {8, 164, 364, 110}, PanelStyle::Card, "StatusExplain");
  WidgetOf(status).SetPivot({0, 1});
  hud.status_explain = &AddLabel(status, {14, 14, -14, -14}, {}, {.size = 18, .align = Align::Left});

  Node& explain = AddPanel(*hud.root, {8, 626, -8, 150}, PanelStyle::Card, "Explain");
  WidgetOf(explain).SetPivot({0, 0});
  hud.explain = {
      .root = &explain,
      .title = &AddHeading(explain, {16, 8, 340, 36}, {}, 24, Align::Left),
      .counter = &AddLabel(explain, {360, 8, -16, 36}, {}, {.size = 18, .align = Align::Right, .color = theme::kCyan}),
      .body = &AddLabel(explain, {16, 52, -16, -18}, {}, {.size = 18, .align = Align::TopLeft})};

  Node& boss = AddPanel(*hud.root->parent(), {0, 760, 0, 96}, PanelStyle::Bar, "BossName");
  AddLabel(boss, {0, 6, 0, 26}, "― BOSS ―", {.size = 18, .font = Font::Bold, .color = theme::kWarningText});
  hud.boss_name = &AddHeading(boss, {10, 32, -10, 54}, {}, 38);
  for (Node* panel : {&log, &status, &explain, &boss}) panel->SetActive(false);
}

CardView AddCard(Node& tab, const char* name, int slot) {
  const Area area{11 + kCardPitch * static_cast<float>(slot), kCardRow, kCardSize, kCardSize};
  AddPanel(tab, area, PanelStyle::Inset);
  Node& card = AddGroup(tab, name + std::to_string(slot), area);
  auto& gesture = card.Add<BattleConcept>();
  gesture.effect = AddGlow(card, {-34, -34, kCardSize + 68, kCardSize + 68}).node();
  gesture.effect->SetActive(false);
  Image& picture = AddPicture(card, {});
  // The tutorial says that the uses are at the top left.
  Box& disc = AddShape(card, {-4, -6, 38, 34}, Color());
  disc.style = {.top = theme::kNight, .radius = 17, .border = 2, .border_top = theme::kGold};
  disc.node().SetActive(false);
  return {.gesture = &gesture,
          .picture = &picture,
          .kind = &AddPicture(card, {69, 69, 32, 32}),
          .uses = &AddLabel(disc, {}, {}, {.size = 22, .font = Font::Bold})};
}

void AddCards(HudView& hud, GameController& game) {
  AddPanel(*hud.root, {0, kCardRow - 12, 0, 0}, PanelStyle::Bar, "CardBar");
  for (const CardTab tab : {CardTab::Concepts, CardTab::Items}) {
    const auto index = std::to_underlying(tab);
    const bool concepts = tab == CardTab::Concepts;
    hud.tabs[index] = &AddGroup(*hud.root, concepts ? "Concepts" : "Items");
    for (int slot = 0; slot < rules::kPartySlots; ++slot) {
      (concepts ? hud.concepts : hud.items)[slot] = AddCard(*hud.tabs[index], concepts ? "Concept" : "Item", slot);
    }
    hud.tab_buttons[index] =
        &AddButton(*hud.root, {8 + 112 * index, kButtonRow, 106, 46}, concepts ? "概念" : "アイテム",
                   [&game, tab] { game.display->BattleTab(tab); }, {.sound = UiSound::Select});
  }
}

void AddEye(HudView& hud, GameController& game) {
  Node& wall = AddDim(*hud.root, "Wall", 0.0f);
  wall.SetActive(false);
  Node& pad = AddPanel(*hud.root, {kEyeCentre.x - 40, kEyeCentre.y - 40, 80, 80}, PanelStyle::Glass, "Eye");
  pad.Get<Box>()->style.radius = 40;
  Node& knob = AddPicture(pad, {14, 14, 52, 52}, game.services.assets.GetSpriteFromBundle("battleui", "eye")).node();
  hud.eye = &pad.Add<CameraMove>(*game.scene.camera, knob, wall);
}

/// Holds the auto-mode badge just above the log, which stays in view while auto mode is on and grows upward by its
/// lines: there the badge lies over the floor behind the player rather than over the figures ahead of him.
class OverTheLog : public Component {
 public:
  explicit OverTheLog(const Widget& log) : log_(log) {}

  void LateUpdate() override {
    constexpr float kGap = 6;
    Widget& badge = WidgetOf(node());
    const Bounds log = log_.ScreenBounds();
    const float bottom = log_.node().active_in_hierarchy() ? log.max.y + kGap : log.min.y;
    const Vec3 at = node().position();
    node().SetPosition({at.x, ScreenToUi({0, bottom + badge.size().y * badge.pivot().y}).y, at.z});
  }

 private:
  const Widget& log_;
};

void AddModeButtons(HudView& hud, GameController& game) {
  // Any tap but one on these buttons ends auto mode.
  hud.auto_badge = &AddTapArea(*hud.root, {}, "AutoBadge", [&game] { AutoModeCancel(game); }, UiSound::Cancel).node();
  Text& badge =
      AddBadge(*hud.auto_badge, {140, 0, 260, 38}, Glyph(Icon::Auto) + " オート中（タップで解除）", theme::kBlue);
  badge.node().Add<Flashing>(0.4f, true);
  badge.node().Add<OverTheLog>(WidgetOf(*hud.log->node().parent()));
  hud.auto_badge->SetActive(false);
  // A finger that misses a button of the row by the width of a gap meant the button, not the end of auto mode.
  WidgetOf(AddGroup(*hud.root, "ModeButtons", {kModeRowLeft, kButtonRow, kModeRowRight - kModeRowLeft, 46})).blocks =
      true;

  const auto add = [&](float x, float width, const char* text, Action action) {
    return &AddButton(*hud.root, {x, kButtonRow, width, 46}, text, std::move(action),
                      {.style = ButtonStyle::Quiet, .sound = UiSound::Select});
  };
  add(kModeRowLeft, 76, "ログ", [&game] { game.display->MessageLogAll(); });
  hud.speed_button = add(344, 84, "倍速", [&game] { SpeedUp(game); });
  hud.auto_button = add(434, kModeRowRight - 434, "オート", [&game] { AutoMode(game); });
}

/// A hand whose fingertip is at `tip`, and which moves by `gesture`.
Node& AddHand(Node& parent, AssetManager& assets, Vec2 tip, Vec2 gesture, bool from_above = false) {
  constexpr float kSize = 88;
  Node& hand =
      AddPicture(parent, {tip.x - kSize * (from_above ? 0.6f : 0.4f), tip.y - (from_above ? kSize : 0), kSize, kSize},
                 assets.Ui("hand"))
          .node();
  hand.name = "Hand";
  if (from_above) hand.SetLocalEuler({0, 0, 180});
  hand.Add<Bob>(gesture, 1.1f);
  hand.SetActive(false);
  return hand;
}

/// Hides a hand that stays on after its own lines while other lines are read: their box would cover what it points
/// at, or leave it moving beside words about something else.
class AwayWhileDialogs : public Component {
 public:
  explicit AwayWhileDialogs(const DialogController& dialogs) : dialogs_(dialogs) {}
  void LateUpdate() override { WidgetOf(node()).alpha = dialogs_.showing() ? 0.0f : 1.0f; }

 private:
  const DialogController& dialogs_;
};

/// Points at the player until a tap on him shows the ring, and then at its attack button, as the lines ask.
class ThenAtTheAttackButton : public Component {
 public:
  ThenAtTheAttackButton(const Node& button, Node& at_player, Node& at_button)
      : button_(button), at_player_(at_player), at_button_(at_button) {}

  void LateUpdate() override {
    const bool ring = button_.active_in_hierarchy();
    at_player_.SetActive(!ring);
    at_button_.SetActive(ring);
    if (!ring) return;
    // The hand stands at the top-left corner of its screen-sized holder, and comes up from below the button.
    const Bounds button = button_.Get<Widget>()->ScreenBounds();
    const Vec3 tip = ScreenToUi({button.center().x, button.min.y + kIntoTheButton});
    at_button_.SetPosition(tip + Vec3(kDesignWidth / 2, -kDesignHeight / 2, 0));
  }

 private:
  static constexpr float kIntoTheButton = 14;
  const Node& button_;
  Node& at_player_;
  Node& at_button_;
};

void AddHints(HudView& hud, GameController& game) {
  AssetManager& assets = game.services.assets;
  Node& root = *hud.root;
  const Vec2 nudge(0, 14);
  Node& player = AddGroup(root, "PlayerHint");
  // On his feet from below: his head stands over the square ahead, where a tap would go.
  Node& at_player = AddHand(player, assets, {270, 525}, nudge);
  Node& at_button = AddGroup(player, "AttackHint");
  AddHand(at_button, assets, {0, 0}, nudge).SetActive(true);
  player.Add<ThenAtTheAttackButton>(*hud.attack_button, at_player, at_button);
  player.SetActive(false);
  // The tabs' hands come from below, since the log above them says what was just found.
  Node& item_tab = AddHand(root, assets, {173, kButtonRow + 44}, nudge);
  item_tab.Add<AwayWhileDialogs>(game.services.dialogs);
  hud.hints = {{Hint::Player, &player},
               {Hint::ItemTab, &item_tab},
               {Hint::Eye, &AddHand(root, assets, kEyeCentre - Vec2(0, 40), nudge, true)},
               {Hint::AutoMode, &AddHand(root, assets, {483, kButtonRow + 44}, nudge)}};
  // It swipes up the card and no higher, since the tab above writes its name there; a card lifts by less.
  game.battle_ui.swipe_hint = AddHand(root, assets, {60, kCardRow + 40}, {0, 40});
  game.battle_ui.swipe_hint->Add<AwayWhileDialogs>(game.services.dialogs);
  // From below: a hand from above would stand off the screen's left edge and over the log.
  game.battle_ui.uses_hint = AddHand(root, assets, {36, kCardRow + 24}, nudge);
  game.battle_ui.drag_hint = AddHand(root, assets, {270, 500}, {90, 0});
}

}  // namespace

HudView BuildHud(Node& screen, GameController& game) {
  HudView hud{.root = &AddGroup(screen, "Hud")};
  // Under the minimap, which a bar would cross as its monster walks by. The bars of monsters at the back of a room,
  // which would stand under the status bar or the map, are held just below them.
  hud.hp_bars = &AddCanvas(*hud.root, "HpBars", theme::kScreenDepth - 2);
  const auto on_canvas = [](Area area) {
    return Footprint{Vec2(ScreenToUi({area.x, kDesignHeight - area.y - area.h})),
                     Vec2(ScreenToUi({area.x + area.w, kDesignHeight - area.y}))};
  };
  // Nor over the player's head, across which the level and bar of a monster beside him or before him would reach.
  const auto face = [&game]() -> std::vector<Footprint> {
    if (!game.current_floor || !game.floor().pi || !game.floor().pi->node().active_in_hierarchy()) return {};
    const Bounds head = game.floor().pi->HeadBounds(ScreenProjector(*game.scene.main_camera));
    return {{Vec2(ScreenToUi(head.min)), Vec2(ScreenToUi(head.max))}};
  };
  hud.hp_bars->Add<BarSpacing>(std::vector{on_canvas({0, 0, kDesignWidth, kStatusBarHeight}), on_canvas(kMapPlace)},
                               face, on_canvas({0, kLogTop, 0, 0}).max.y);
  game.battle_ui.warp_overlay = AddDim(*hud.root, "Warp", 0.45f);
  game.battle_ui.warp_overlay->SetActive(false);
  AddStatusBar(hud, game);
  AddEye(hud, game);
  AddMessages(hud);
  AddRing(hud, game);
  AddCards(hud, game);
  AddModeButtons(hud, game);
  AddHints(hud, game);
  game.battle_ui.cut_in = AddGroup(*hud.root, "CutIn");
  return hud;
}

}  // namespace cd::dungeon

// The quest being played: its state and its scene. What is done to it lives in one header for each concern, under
// floors/, play/, actors/ and combat/; docs/dungeon.md has the rules that they all keep.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/snapshot.h"
#include "data/stored_snapshot.h"
#include "dungeon/dice.h"
#include "dungeon/floors/floor_controller.h"
#include "dungeon/floors/quest_plan.h"
#include "dungeon/quest_state.h"
#include "engine/core/engine.h"

namespace cd {
class Camera;
class Data;
struct Services;
}  // namespace cd

namespace cd::dungeon {

class BattleDisplay;
class DangeonEditorController;
class Torch;

/// Where the cameras rest, from the player, and how wide they see.
inline constexpr Vec3 camera_first_pos{0.0f, 38.0f, -30.0f};
inline constexpr float kFieldOfView = 48.0f;

inline constexpr int kFirstEventQuest = 101;
inline constexpr int kLastEventQuest = 115;

/// The 3D world. All its holders lie at the origin.
struct DungeonScene {
  Handle<DangeonEditorController> editor;
  Handle<Node> floors;
  Handle<Node> effects;
  Handle<Node> previews;    ///< Holds the range previews and the tap marker.
  Handle<Node> player_box;  ///< The rig that follows the player.
  Handle<Node> camera;      ///< On the rig. Its local position is what pans, drags and zooms move.
  Handle<Camera> main_camera;
  Handle<Torch> lights;
};

/// The parts of the battle display that are switched from outside play/. All but `cut_in` start hidden.
struct BattleUi {
  Handle<Node> cut_in;        ///< An empty full-screen group above the controls, for the concepts' cut-in.
  Handle<Node> warp_overlay;  ///< Dims the field while a concept moves the player at once.
  // The tutorial's pointers, which play their gesture while they are shown.
  Handle<Node> swipe_hint;  ///< "yubiswipe": up from the first card.
  Handle<Node> uses_hint;   ///< At the first card's uses.
  Handle<Node> drag_hint;   ///< "yubimove": away from the player.
};

/// It hosts the routines and tweens of the player, the sequencer and every actor.
class GameController : public Component {
 public:
  explicit GameController(Services& all_services);

  Random& random() const { return engine().random(); }

  /// The floor being built or played. During a floor change it is the old one until the new one is shown.
  FloorController& floor() const { return *current_floor; }
  int floor_count() const { return static_cast<int>(rules.info_bgm.size()); }
  bool on_last_floor() const { return progress.now_floor + 1 == floor_count(); }
  /// Read afresh from the save.
  bool in_tutorial_quest() const;
  bool in_event_quest() const;
  /// The monster's name in the log's red.
  std::string NameOf(const Enemy& enemy) const;

  /// While one is held, a concept or an item does not start the enemy phase.
  Hold HoldAnimating() const;
  /// While one is held, touches and the end phase wait.
  Hold HoldWait() const;

  Services& services;
  Data& data;

  QuestRules rules;
  QuestProgress progress;
  PlayerState player;
  TurnState turn;
  MoveState move;
  TouchState touch;
  AutoState autoplay;
  CombatState combat;
  LogState log;

  QuestPlan plan;
  std::vector<std::unique_ptr<FloorController>> fcon;
  FloorController* current_floor = nullptr;

  /// The checked save that is being resumed, from before the set-up until the floors stand.
  std::optional<QuestSnapshot> resumed;
  /// The last one built. Without one nothing is saved and nothing is marked.
  std::optional<QuestSnapshot> snapshot;
  /// The floor in play when it was built: the only one whose records may have gone stale since.
  const FloorController* snapshot_floor = nullptr;
  /// Its stored form as of the last save, which is told of the floors whose records have changed since.
  StoredSnapshot stored_snapshot;

  DungeonScene scene;
  BattleUi battle_ui;
  Handle<BattleDisplay> display;  ///< The rest of the battle display, which only play/ knows.
};

/// Taken at the start of an action of the player, to ask after each wait whether the action may go on.
class Life {
 public:
  explicit Life(const GameController& game) : game_(game), deaths_(game.turn.deaths), floor_(game.progress.now_floor) {}

  /// The player is dying, has died since (even if revived), or has left the floor.
  bool ended() const {
    return game_.turn.deathing || game_.turn.deaths != deaths_ || game_.progress.now_floor != floor_;
  }

 private:
  const GameController& game_;
  int deaths_;
  int floor_;
};

}  // namespace cd::dungeon

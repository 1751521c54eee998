// Keeps a monster, the ally or the player in sight when a larger model stands in front of it on the screen: that model
// is drawn see-through while it covers them.
#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/widget.h"

namespace cd::dungeon {

class GameController;
class PlayerImage;

/// An actor as the camera sees it.
struct Standing {
  /// The upright box from its feet to its top.
  Bounds body;
  /// What it may hide: the boxes of the parts that it draws.
  std::span<const Bounds> parts;
  /// From the camera to its feet.
  float depth = 0;
};

/// For each, whether it is to be drawn see-through: it stands nearer the camera than another, and covers at least three
/// quarters of the middle of that one's body, by which it is known. Hiding feet or a hat hides nobody.
std::vector<bool> SeeThroughs(std::span<const Standing> standing);

/// An opacity eased toward `target` over a step of real time, as quickly as every fade that makes way for an actor.
float FadeToward(float alpha, float target, float seconds);

/// On the quest's scene: fades the models of the monsters, the ally and the player that hide another, and brings
/// them back.
class SeeThrough : public Component {
 public:
  explicit SeeThrough(const GameController& game) : game_(game) {}

  void LateUpdate() override;

 private:
  /// Which of those shown are to fade.
  std::vector<bool> Judge();

  const GameController& game_;
  // Kept from frame to frame for their room.
  std::vector<PlayerImage*> images_;
  std::vector<PlayerImage*> shown_;
  std::vector<Standing> standing_;
  std::vector<Bounds> reaches_;
  std::vector<Bounds> parts_;
};

}  // namespace cd::dungeon

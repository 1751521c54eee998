// The model of the player, a monster or an object: it loads it, turns it and plays its states.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "engine/core/node.h"
#include "engine/ui/widget.h"

namespace cd {
class ScreenProjector;
struct Ray;
struct Services;
}  // namespace cd

namespace cd::dungeon {

/// Goes on an actor's body. A model whose bundle is late appears once it has come and the floor is shown.
class PlayerImage : public Component {
 public:
  explicit PlayerImage(Services& services) : services_(services) {}

  /// Loads the character with that id, and ends when it stands.
  Routine SetModelLoad(int chara_id);
  void SetModelEnemy(std::string root_name, std::string asset_name);
  void SetModelObject(std::string bundle_name, std::string asset_name);

  void SetDirection(DirectionCode direction);
  /// Upright and facing the camera.
  void SetClearDirection();
  /// Does nothing until there is a model. The attacks sound their swing.
  void PlayAnim(std::string_view state);
  const std::string& GetAnim() const { return now_anim_; }
  void ChangeFace(int face);

  /// The pivot at the feet, which turns. Hops in place may move it.
  Node& direct() const { return *direct_; }
  /// From the pivot to the highest point of the model at rest, as it faces and leans now; 0 until there is one.
  Vec3 top() const;
  /// How far along the ray it meets what is drawn of the model as it stands now; none when it misses.
  std::optional<float> Hit(const Ray& ray) const;
  /// On the screen, the upright box from its feet to its top, as wide as its square's middle: what of it must
  /// stay in sight.
  Bounds BodyBounds(const ScreenProjector& project) const;
  /// On the screen, the part of `BodyBounds` from its top down to the chin, as the model faces and leans now: all of
  /// the head, which on a figure of the game's build reaches far below the middle of the body. The upper half of the
  /// box for a model without a face.
  Bounds HeadBounds(const ScreenProjector& project) const;
  /// On the screen, the box around the whole model as it stood when it came: all that it may hide, roughly.
  Bounds ReachBounds(const ScreenProjector& project) const;
  /// On the screen, the box of each part of the model that is drawn now: what it hides, more closely. Adds
  /// them to `parts`.
  void PartBounds(const ScreenProjector& project, std::vector<Bounds>& parts) const;

  /// How opaque the model is drawn; below 1 what stands behind it shows through.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  void OnCreated() override;
  void Update() override;

 private:
  void Request(std::string bundle_name, std::string asset_name, bool figure);
  /// Gives the model's parts its alpha.
  void Tint();

  Services& services_;
  Handle<Node> direct_;
  Handle<Node> model_;
  Handle<Node> swing_;
  std::string bundle_name_;
  std::string asset_name_;
  bool figure_ = true;
  Vec3 top_{};
  /// A box in the pivot's frame.
  struct Extent {
    Vec3 centre{0.0f};
    Vec3 half{0.0f};
  };
  /// Around the model at rest.
  Extent extent_;
  /// Around the eyes, brows and mouth at rest, for a figure that has a face.
  std::optional<Extent> face_;
  float alpha_ = 1.0f;
  std::string now_anim_;
};

}  // namespace cd::dungeon

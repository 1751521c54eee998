// The face driver of a figure: blinking, a moving mouth, and the doll's change of face.
#pragma once

#include "engine/core/node.h"

namespace cd {

class MeshRenderer;

class BlendShapeAnim : public Component {
 public:
  static constexpr int kNoShape = -1;
  /// The two values of `ChangeFace`, which are also the shapes that those faces blink with.
  static constexpr int kBackFace = 2;
  static constexpr int kFrontFace = 3;

  struct Setup {
    int face = 0;         ///< The shape that blinks.
    int kuti = kNoShape;  ///< The shape of the open mouth.
    bool story = false;   ///< Runs the idle pulse of a story model.
  };

  /// A change of face turns the node of `mesh`.
  BlendShapeAnim(MeshRenderer& mesh, const Setup& setup);

  /// Lip-sync on or off.
  void Voice(bool on);
  bool voice_onoff() const { return voice_onoff_; }
  void ChangeFace(int i);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine Pulse();
  Routine maba();
  Routine maba1();
  Routine maba2();
  Routine VoiceWait();
  void SetWeight(int shape, int weight);

  Handle<MeshRenderer> mesh_;
  Setup setup_;
  bool voice_onoff_ = false;
  RoutineHandle blink_;
  RoutineHandle lip_sync_;
};

/// Gives a model that has a face its driver, on its root.
void AddFaceDriver(Node& model, bool story);

}  // namespace cd

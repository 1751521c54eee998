// An effect is a sum of layers: bursts of particles, and props that play a few tracks.
#pragma once

#include <optional>
#include <vector>

#include "content/models/kit/model.h"

namespace cd::content {

/// Like a mesh, an effect is changed by taking copies.
class Effect {
 public:
  static Effect Particles(const Emitter& emitter);
  /// A mesh that is seen for `seconds`. The tracks' part names are filled in.
  static Effect Prop(const Mesh& mesh, float seconds, std::vector<Track> tracks);

  Effect At(float x, float y, float z) const;
  Effect Up(float y) const { return At(0, y, 0); }
  /// Brought towards the dungeon's camera, out of the body that it is shown on. Not for effects that the game turns.
  Effect InFront() const { return At(0, 2.6f, -2); }
  Effect After(float seconds) const;
  friend Effect operator+(Effect a, const Effect& b);

  /// Plays once and removes itself.
  Model Once() const;
  /// Goes on until the game removes it.
  Model Lasting() const;

 private:
  struct Layer {
    std::optional<Emitter> emitter;
    Mesh mesh;
    std::vector<Track> tracks;
    glm::vec3 place{};
    float start = 0;
    float seconds = 0;
  };

  Model Build(bool lasting) const;

  std::vector<Layer> layers_;
};

/// A soft ball of light.
Effect Flash(Paint paint, float size, float seconds = 0.3f);
/// One particle that pops up and fades.
Effect Emblem(const char* shape, Paint paint, float size, float seconds = 0.35f, float angle = 0);
/// Streaks that fly apart.
Effect Sparks(Paint paint, int count, float speed);
/// Shapes that tumble apart and fall.
Effect Scatter(const char* shape, Paint paint, int count, float speed, float size = 1.3f);
/// A ring that widens over the ground.
Effect Ripple(Paint paint, float size, float seconds = 0.5f);
Effect Smoke(Paint paint, int count, float radius, float size = 3.2f);
/// Shapes that float up from a disc.
Effect Rise(const char* shape, Paint paint, float radius, float rate, float size = 1.3f, float seconds = 0.5f);
/// Shapes that circle upwards.
Effect Swirl(const char* shape, Paint paint, float radius, float rate, float size = 1.4f, float seconds = 0.6f);
/// Shapes drawn in to the centre.
Effect Gather(const char* shape, Paint paint, float radius, float seconds = 0.5f);
/// What a moving thing leaves behind.
Effect Trail(const char* shape, Paint paint, float size, float rate = 50);
/// A column of light on y = 0.
Effect Pillar(Paint paint, float radius, float height, float seconds = 0.7f);
/// A magic circle on y = 0.
Effect Glyph(Paint paint, float radius, float seconds = 0.9f);
/// A level blade of light that covers `degrees` about +z.
Effect Sweep(Paint paint, float radius, float degrees);
/// A spear of light along +z.
Effect Lance(Paint paint, float length);
/// Parallel cuts across the view.
Effect Cuts(Paint paint, int count, float length, float angle);
/// A mesh that bursts up from y = 0 and sinks again.
Effect Sprout(const Mesh& mesh, float seconds = 0.8f);
/// A mesh that falls onto the origin in `seconds`.
Effect Drop(const Mesh& mesh, float seconds);
Effect Blast(Paint paint, float size);

}  // namespace cd::content

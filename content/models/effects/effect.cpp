/*
 * Describes visual effects as lists of layers, each either a particle emitter or a moving mesh
 * with a start, a length and a place, and turns them into models. The named effects at the end
 * fill in Particles or Prop; At, After and + then shift and combine the results, each giving a new
 * value. Nothing becomes a model until Once or Lasting calls Build, which goes through the layers
 * in order. Once yields an effect that ends by itself, Lasting one that goes on.
 */
#include "content/models/effects/effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/models/kit/shapes.h"
#include "content/models/kit/tracks.h"

namespace cd::content {
namespace {

/// Shapes that have to read on a bright floor are drawn solid; lights are added to the picture.
bool IsLight(std::string_view shape) { return shape == "glow" || shape == "spark" || shape == "ring"; }

}  // namespace

// The last particle may be born when the emitter stops and still has its whole life ahead, so the
// layer lasts for both. An emitter of 1 second with particles of 0.8 takes 1.8.
Effect Effect::Particles(const Emitter& emitter) {
  Effect effect;
  effect.layers_.push_back({.emitter = emitter, .seconds = emitter.duration + emitter.life});
  return effect;
}

// The tracks may leave their part's name empty, as Build puts in the name of the part it makes for
// this layer.
Effect Effect::Prop(const Mesh& mesh, float seconds, std::vector<Track> tracks) {
  Effect effect;
  effect.layers_.push_back({.mesh = mesh, .tracks = std::move(tracks), .seconds = seconds});
  return effect;
}

// Adds to the place each layer already has, so shifts add up and a combined effect moves as a
// whole.
Effect Effect::At(float x, float y, float z) const {
  Effect effect = *this;
  for (Layer& layer : effect.layers_) layer.place += glm::vec3(x, y, z);
  return effect;
}

// Delays all layers alike, which keeps their timing among themselves. Calling it twice adds both
// delays.
Effect Effect::After(float seconds) const {
  Effect effect = *this;
  for (Layer& layer : effect.layers_) layer.start += seconds;
  return effect;
}

// Each layer keeps its own start, so the two play at once unless one was delayed with After. The
// left side is a copy and can be extended without changing the caller's effect.
Effect operator+(Effect a, const Effect& b) {
  a.layers_.insert(a.layers_.end(), b.layers_.begin(), b.layers_.end());
  return a;
}

Model Effect::Once() const { return Build(false); }

Model Effect::Lasting() const { return Build(true); }

// The two modes differ in four things: a passing effect gets a lifetime and fading props, a
// lasting one gets looping emitters and a clip that names itself in its last field.
Model Effect::Build(bool lasting) const {
  Model model{.rim = 0.3f};
  Clip clip{"wait", 0, {}, lasting ? "wait" : ""};
  for (const Layer& layer : layers_) {
    const float end = layer.start + layer.seconds;
    // The layer that ends last decides, wherever it stands in the list. A lasting effect leaves
    // the lifetime at its default.
    if (!lasting) model.lifetime = std::max(model.lifetime, end);
    if (layer.emitter) {
      // Works on a copy, as the layer is const. Delay and loop are overwritten, so values set for
      // them in the emitter given to Particles have no effect; use After for a delay.
      Emitter emitter = *layer.emitter;
      emitter.delay = layer.start;
      emitter.loop = lasting;
      model.AddEmitter(emitter, layer.place);
      continue;
    }
    // Numbered by the parts so far, which keeps names distinct as each prop adds one. The mesh is
    // moved to its place, and the part is given the same point.
    Part part{fmt::format("Prop{}", model.parts.size()), "", layer.mesh.At(layer.place), layer.place};
    if (!lasting) {
      // Comes in within 0.02 seconds, stays full and fades over the last 35%. A prop of 1 second
      // starting at 0 begins to fade at 0.65. The times rise only if the prop lasts longer than
      // about 0.03 seconds.
      part.extras["fade"] = {{layer.start, 0}, {layer.start + 0.02f, 1}, {end - layer.seconds * 0.35f, 1}, {end, 0}};
    }
    for (const Track& track : layer.tracks) {
      // The name in the track is replaced by that of the part, so this has to come before the part
      // is moved away. Start and length are the layer's, which lets one clip hold props that begin
      // at different times.
      clip.tracks.push_back({part.name, track.channel, track.keys, layer.start, layer.seconds});
    }
    model.parts.push_back(std::move(part));
  }
  model.clips = {clip};
  return model;
}

// The layer lasts one and a half times the given seconds, as half of them is added as the
// emitter's duration.
Effect Flash(Paint paint, float size, float seconds) {
  return Effect::Particles({.paint = paint,
                            .burst = 1,
                            .duration = seconds / 2,
                            .life = seconds,
                            .size = size,
                            .sizes = {0.6, 1, 0.9},
                            .variety = 0});
}

// A single particle that springs up to full size and keeps growing slightly. The shape must not be
// null, because IsLight reads it as a string_view.
Effect Emblem(const char* shape, Paint paint, float size, float seconds, float angle) {
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .burst = 1,
                            .life = seconds,
                            .size = size,
                            .sizes = {0.4, 1, 1.05, 1.1},
                            .variety = 0,
                            .angle = angle});
}

// Drawn solid, since "shard" is not among the lights. The shards shrink to nothing by the end of
// their lives.
Effect Sparks(Paint paint, int count, float speed) {
  return Effect::Particles({.shape = "shard",
                            .paint = paint,
                            .additive = false,
                            .facing = "velocity",
                            .stretch = 3.5,
                            .burst = count,
                            .life = 0.4,
                            .spread = 180,
                            .speed = speed,
                            .drag = 4,
                            .size = 0.75,
                            .sizes = {1, 0.8, 0}});
}

// The speed is split between the cone and the push outwards. Where the two are at right angles
// they add up to about the speed asked for: 10 gives 7 and 7, together 9.9.
Effect Scatter(const char* shape, Paint paint, int count, float speed, float size) {
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .burst = count,
                            .life = 0.75,
                            .volume = "shell",
                            .spread = 100,
                            .speed = speed * 0.7f,
                            .radial = speed * 0.7f,
                            .fall = 12,
                            .drag = 2,
                            .size = size * 1.3f,
                            .spin = 240});
}

// Sets additive itself instead of asking IsLight, which would count a ring as a light, so it stays
// visible on a bright floor. The lift keeps it clear of the ground.
Effect Ripple(Paint paint, float size, float seconds) {
  return Effect::Particles({.shape = "ring",
                            .paint = paint,
                            .additive = false,
                            .facing = "ground",
                            .burst = 1,
                            .life = seconds,
                            .size = size,
                            .sizes = {0.1, 0.65, 0.9, 1},
                            .variety = 0})
      .Up(0.2);
}

// The puffs start on a circle a third as wide as asked and are driven outwards while the drag
// slows them. A radius of 3 means a start at 1 and a push of 7.5.
Effect Smoke(Paint paint, int count, float radius, float size) {
  return Effect::Particles({.shape = "smoke",
                            .paint = paint,
                            .additive = false,
                            .burst = count,
                            .life = 0.8,
                            .volume = "circle",
                            .extent = glm::vec3(radius / 3),
                            .speed = 2.5,
                            .radial = radius * 2.5f,
                            .drag = 3,
                            .size = size,
                            .sizes = {0.5, 0.9, 1, 1.1},
                            .spin = 60});
}

// A steady stream instead of a burst: a rate of 20 for 1.5 seconds makes about 30 particles, the
// last of them gone after 2.3. The extent has no height, so they all start on one level.
Effect Rise(const char* shape, Paint paint, float radius, float rate, float size, float seconds) {
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .rate = rate,
                            .duration = seconds,
                            .life = 0.8,
                            .volume = "disc",
                            .extent = {radius, 0, radius},
                            .speed = 6,
                            .size = size});
}

// Differs from Rise in starting on the circle instead of across the disc, and in being carried
// round while climbing at half the speed.
Effect Swirl(const char* shape, Paint paint, float radius, float rate, float size, float seconds) {
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .rate = rate,
                            .duration = seconds,
                            .life = 0.8,
                            .volume = "circle",
                            .extent = {radius, 0, radius},
                            .speed = 3,
                            .orbit = 320,
                            .size = size,
                            .spin = 120});
}

Effect Gather(const char* shape, Paint paint, float radius, float seconds) {
  constexpr float kLife = 0.45f;
  // The speed inwards is the radius divided by the life, so a particle reaches the middle just as
  // it dies: from 3 units away it moves at 6.7 a second. Both uses of kLife have to stay the same,
  // or the particles would stop short or shoot past.
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .rate = 45,
                            .duration = seconds,
                            .life = kLife,
                            .volume = "shell",
                            .extent = glm::vec3(radius),
                            .radial = -radius / kLife,
                            .size = 1.2,
                            .variety = 0.1});
}

// Emits for 1 second. Played Once it is over after 1.35; made Lasting, the emitter loops and the
// duration no longer ends it.
Effect Trail(const char* shape, Paint paint, float size, float rate) {
  return Effect::Particles({.shape = shape,
                            .paint = paint,
                            .additive = IsLight(shape),
                            .rate = rate,
                            .duration = 1,
                            .life = 0.35,
                            .volume = "sphere",
                            .extent = glm::vec3(size / 4),
                            .size = size,
                            .sizes = {1, 0.6, 0.1},
                            .spin = 120,
                            .world = true});
}

Effect Pillar(Paint paint, float radius, float height, float seconds) {
  // The same tube is used again at half the width, so the light is denser in the middle. Its
  // height stays, so both fade out at the same level.
  const Mesh tube = Lathe(paint, {{radius, 0}, {radius, height}}, 12).Vanish(0, height).Light(0.6);
  return Effect::Prop(tube + tube.Size(0.5, 1, 0.5), seconds,
                      {{"", Channel::Scale, {{0.3, 0.1, 0.3}, {1, 1, 1}, {1, 1.1, 1}, {0.2, 1.3, 0.2}}}});
}

Effect Glyph(Paint paint, float radius, float seconds) {
  // Together with its copy turned by 60 degrees it forms a six-pointed star.
  const Mesh triangle = Circle(paint, 0.82, 0.04, 3);
  const Mesh lines = Circle(paint, 1, 0.04, 24) + Circle(paint, 0.86, 0.025, 24) + triangle + triangle.Roll(60);
  // Drawn at radius 1 and then scaled, so the lines grow with the glyph: at radius 3 a line of
  // 0.04 becomes 0.12. The lift follows the scaling and stays 0.15.
  return Effect::Prop(lines.Glass(0.9).Lay().Size(radius).Up(0.15), seconds,
                      {Twirl("", 120), Grow("", {0.2, 1, 1, 1, 1.05})});
}

// Builds a crescent from 13 pairs of points, an inner and an outer one, spread over the angle
// evenly on both sides of +z.
Effect Sweep(Paint paint, float radius, float degrees) {
  constexpr int kSteps = 12;
  Mesh blade;
  for (int i = 0; i <= kSteps; ++i) {
    // The cast keeps this from being an integer division, which would give 0 for all but the last
    // step.
    const float share = static_cast<float>(i) / kSteps;
    const glm::vec3 out = Rotation({0, (share - 0.5f) * degrees, 0}) * glm::vec3(0, 0, radius);
    // Pulls the inner edge in most at the middle, to 0.55 of the radius, and not at all at the
    // ends, where the blade runs out to a point.
    blade.AddVertex(out * (1 - 1.8f * share * (1 - share)), {0, 1, 0}, paint);
    // Changes the vertex added last, so it has to stand right after the inner point and before the
    // outer one.
    blade.vertices.back().color.a = 0.15f;
    const int edge = blade.AddVertex(out, {0, 1, 0}, paint.Lighter(0.7f));
    // The first pair has none before it to join up with.
    if (i == 0) continue;
    // Counting back from the outer point of this pair, 1 is its inner point, 2 the outer and 3 the
    // inner point of the pair before.
    blade.AddTriangle(edge - 3, edge - 2, edge);
    blade.AddTriangle(edge - 3, edge, edge - 1);
  }
  return Effect::Prop(blade.Glass(1), 0.35f, {Yaw("", {-50, 5, 20}), Grow("", {0.7, 1, 1.05})});
}

Effect Lance(Paint paint, float length) {
  // The profile and the blend both go by height, so the spear is turned to point along +z only
  // after them.
  const Mesh spear = Lathe(paint, {{0, 0}, {0.9, length * 0.7f}, {0, length}}, 6)
                         .Blend(kWhite, length / 2, length)
                         .Glass(0.85)
                         .Pitch(90);
  // At and After apply to the sparks alone, which burst at the tip 0.15 seconds after the spear
  // sets out.
  return Effect::Prop(spear, 0.4f, {Grow("", {0.2, 1, 1}), Lunge("", {0, 1, 2})}) +
         Sparks(paint, 8, 14).At(0, 0, length).After(0.15f);
}

Effect Cuts(Paint paint, int count, float length, float angle) {
  // The cuts are lined up before the roll, so the whole row slants, not just each cut in its
  // place.
  const Mesh cut = Spot(kWhite, paint, 1, 4).Size(0.38, length / 2, 1).Row(count, {1.3, 0, 0}).Roll(angle);
  // Towards the dungeon's camera, and in front of whatever is cut.
  return Effect::Prop(cut.Glass(1).Front(2).Turn(-50, 180, 0), 0.35f, {Grow("", {0.3, 1, 1.05, 1.1})});
}

// Shoots up past its height, settles, and stays at full size over three equal keys before it sinks
// to a hundredth of its height again.
Effect Sprout(const Mesh& mesh, float seconds) {
  return Effect::Prop(
      mesh, seconds,
      {{"", Channel::Scale, {{1, 0.01, 1}, {1, 1.15, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 0.01, 1}}}});
}

// The path ends at an offset of 0, so the mesh lands where At puts the effect, coming from 18
// above and a little to one side.
Effect Drop(const Mesh& mesh, float seconds) {
  return Effect::Prop(mesh, seconds, {{"", Channel::Move, {{5, 18, 3}, {0, 0, 0}}}, Twirl("", 180)});
}

// All five layers start together and grow with the size. A size of 4 gives smoke over a radius of
// 1.6, a flash of 5.2, sparks at speed 12 and a ripple of 6.
Effect Blast(Paint paint, float size) {
  const Effect fire = Effect::Particles({.shape = "smoke",
                                         .paint = paint,
                                         .additive = false,
                                         .burst = 12,
                                         .life = 0.55,
                                         .spread = 110,
                                         .speed = size * 1.6f,
                                         .drag = 4,
                                         .size = size * 0.5f,
                                         .spin = 90});
  return Smoke(0x4a4050, 8, size * 0.4f, size * 0.45f) + fire + Flash(kYellow, size * 1.3f) +
         Sparks(kYellow, 14, size * 3) + Ripple(paint, size * 1.5f);
}

}  // namespace cd::content

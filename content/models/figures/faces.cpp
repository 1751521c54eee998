/*
 * Draws eyes, mouths and whole faces as flat layers that face +z, and bends them round a ball. The
 * separate eyes and mouths come back flat and still have to go through Wear, Faced or Painted,
 * while Features and DollFeatures do their own wrapping and must not be wrapped again. Shut eyes
 * and open mouths are made by moving or scaling vertices and never by dropping any, which keeps
 * the expressions blendable.
 */
#include "content/models/figures/faces.h"

namespace cd::content {
namespace {

constexpr Paint kMouth = 0x9c2f45;
constexpr float kRaised = -14;

/// In the units of a head of radius 1, on which layers need twice the room.
Mesh Layer(const Mesh& mesh, int layer) { return mesh.Front(2 * kLayer * layer); }

Mesh Eye(const Look& look, bool shut) {
  Mesh eye = Layer(Oval(look.burning ? look.iris : kWhite, 0.215, 0.25), 1);
  if (look.burning) {
    eye += Layer(Oval(kWhite, 0.1, 0.13), 2);
  } else {
    eye +=
        Layer(Oval(look.iris.Lighter(0.3f), 0.17, 0.235).Blend(look.iris.Darker(0.65f), -0.2, 0.2).At(-0.02, 0, 0), 2);
    eye += Layer(Oval(look.iris.Darker(0.8f), 0.08, 0.12, 8).At(-0.02, 0.01, 0), 3);
    eye += Layer(Oval(kWhite, 0.06, 0.065, 8).At(0.045, 0.09, 0) + Oval(kWhite, 0.03, 0.03, 6).At(-0.08, -0.11, 0), 4);
  }
  const Mesh lash = Layer(Stroke(kInk, Arc(0.235, 12, 160, 6), 0.065), 5);
  // A shut eye is its lash, curved downwards, with everything else folded away behind it.
  if (shut)
    return eye.Size(0.01, 0.01, 1).Up(-0.1) + lash.Edit([](Mesh::Vertex& vertex) {
      // The middle of the lash, at (0, 0.235), goes to -0.093 and its ends, near (0.23, 0.05), to
      // about -0.02, which turns the arch into a hanging curve.
      vertex.position.y = 0.35f * (vertex.position.y - 0.5f) + 1.3f * vertex.position.x * vertex.position.x * 2;
    });
  return (eye + lash).Size(1, look.eyes, 1);
}

}  // namespace

Mesh CuteEyes(Paint iris) {
  return (Layer(Oval(iris, 0.16, 0.22, 10), 1) + Layer(Oval(kWhite, 0.06, 0.075, 6).At(0.03, 0.08, 0), 2))
      .At(0.36, 0.05, 0)
      .Pair();
}

Mesh AngryEyes(Paint white) {
  const Mesh ball = Polygon(white, {{-0.2, 0.03}, {-0.14, -0.14}, {0.02, -0.2}, {0.18, -0.1}, {0.23, 0.2}});
  const Mesh brow = Stroke(kInk, {{-0.26, 0.02}, {0, 0.13}, {0.28, 0.25}}, 0.09);
  return (Layer(ball, 2) + Layer(Oval(kInk, 0.075, 0.11, 8).Up(-0.02), 3) + Layer(brow, 4)).At(0.37, 0.08, 0).Pair();
}

Mesh HollowEyes(Paint spark) {
  return (Layer(Oval(kInk, 0.24, 0.27, 10), 2) + Layer(Oval(spark, 0.09, 0.1, 6), 3)).At(0.37, 0.06, 0).Pair();
}

Mesh SleepyEyes() { return Layer(Stroke(kInk, Arc(0.19, 195, 345, 4), 0.08), 1).At(0.36, 0.12, 0).Pair(); }

Mesh Smile() { return Layer(Stroke(kInk, Arc(0.2, 205, 335, 4), 0.07), 1).Up(-0.14); }

Mesh Fangs() {
  const Mesh tooth = Polygon(kWhite, {{0.06, 0}, {0.22, 0}, {0.15, -0.2}});
  return (Layer(Polygon(kMouth, Arc(0.3, 180, 360, 6)), 3) + Layer(tooth.Pair(), 5)).Up(-0.27);
}

Mesh Grin(Paint paint) {
  const Outline teeth{{-0.5, -0.26}, {-0.34, -0.45}, {-0.17, -0.36}, {0, -0.52},
                      {0.17, -0.36}, {0.34, -0.45},  {0.5, -0.26}};
  return Layer(Stroke(paint, teeth, 0.1), 2);
}

Mesh Gape() { return Layer(Oval(kInk, 0.14, 0.17, 8), 1).Up(-0.4); }

// Wrapping comes first, as the drawings fit a radius of 1. The pitch then slides them over the
// ball about its centre, and scaling comes last.
Mesh Wear(const Mesh& features, float radius) { return features.Onto(1).Pitch(kRaised).Size(radius).Unlit(); }

Mesh Faced(Paint paint, float radius, const Mesh& features) { return Ball(paint, radius) + Wear(features, radius); }

Mesh Painted(const Mesh& features, float size) { return features.Size(size).Unlit(); }

Mesh Features(const Look& look, const Expression& expression) {
  Mesh side = Eye(look, expression.shut).Roll(look.slant / 2).At(0.39, -0.14, 0);
  // Centring the arc 0.3 below the origin puts the top of the brow on the origin, so Roll tilts it
  // about its own middle.
  const Mesh brow = Stroke(look.brow, Arc(0.3, 62, 118, 3, {0, -0.3}), 0.04).Roll(look.slant);
  side += Layer(brow, 1).At(0.39, 0.02 + 0.23 * look.eyes + expression.brows, 0);
  if (look.blush) side += Oval(0xffa9a6, 0.13, 0.065, 8).At(0.56, -0.46, kLayer);

  // The flat upper edge lies at height 0, so the mouth opens downwards: with a radius of 0.11 its
  // depth goes from 0.06 at rest to 0.27 at mouth = 1.
  Mesh mouth = Layer(Polygon(look.burning ? look.iris : kMouth, Arc(look.burning ? 0.16f : 0.11f, 180, 360, 6))
                         .Size(1, 0.55 + 1.9 * expression.mouth, 1),
                     3);
  if (look.fang) mouth += Layer(Polygon(kWhite, {{0.02, 0}, {0.1, 0}, {0.065, -0.11}}), 4);
  return (side.Pair() + mouth.Up(-0.5)).Onto(1).Unlit();
}

Mesh DollFeatures(bool shut) {
  const Mesh thread = Stroke(kInk, {{-0.1, -0.1}, {0.1, 0.1}}, 0.04).Pair();
  const Mesh button = Layer(Oval(kInk, 0.24, 0.24), 1) + Layer(Oval(kRed, 0.19, 0.19), 2) + Layer(thread, 3);
  Mesh grin = Layer(Stroke(kMouth, Arc(0.62, 215, 325, 8), 0.07), 1);
  // Each stitch is moved down to the grin's radius of 0.62 before it is rolled, which spreads the
  // stitches along the arc.
  for (const float angle : {-44, -22, 0, 22, 44}) grin += Layer(Rect(kInk, 0.035, 0.18).Up(-0.62).Roll(angle), 2);
  return (button.Size(1, shut ? 0.12 : 1, 1).At(0.38, -0.02, 0).Pair() + grin.Up(0.04)).Onto(1).Unlit();
}

}  // namespace cd::content

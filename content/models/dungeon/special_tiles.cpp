// The special squares, which look the same in every set.
#include "content/models/dungeon/tile.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

// The sign is drawn upright, with y as its top, and laid down here. It shares the second layer
// with the frame, so whatever crosses it has to go on the third.
Mesh Panel(Paint paint, const Mesh& sign) {
  return Paver(kIron) + Inlay(Spot(paint.Lighter(0.15f), paint.Darker(0.35f), 3, 4).Roll(45).Unlit()) +
         Inlay((Border(paint.Lighter(0.55f), 4.2, 0.16) + sign).Unlit(), 2);
}

// The bar starts out level and a sign upright, so a sign rolled by the same -45 degrees is crossed
// at right angles, as the sword of NoAttackPanel is.
Mesh Forbidding(Paint paint, const Mesh& sign) {
  return Panel(paint, sign) + Inlay((Circle(kRed, 1.65, 0.32) + Rect(kRed, 3.2, 0.32).Roll(-45)).Unlit(), 3);
}

Mesh SwordSign() {
  return Polygon(kWhite, {{0, 1.6},
                          {0.32, 1.15},
                          {0.28, -0.5},
                          {0.8, -0.5},
                          {0.8, -0.8},
                          {0.15, -0.8},
                          {0.15, -1.5},
                          {-0.15, -1.5},
                          {-0.15, -0.8},
                          {-0.8, -0.8},
                          {-0.8, -0.5},
                          {-0.28, -0.5},
                          {-0.32, 1.15}});
}

Mesh QuestionSign() {
  // The arc runs from the left over the top and ends near (0.46, 0).
  Outline hook = Arc(0.8, 180, -55, 8, {0, 0.65});
  // The stem has to follow the arc's points, because the stroke joins them in order.
  hook.insert(hook.end(), {{0, -0.3}, {0, -0.7}});
  return Stroke(kWhite, hook, 0.46) + Oval(kWhite, 0.3, 0.3, 8).Up(-1.3);
}

Mesh IceFloor() {
  const Mesh glint = Rect(kWhite, 3.2, 0.3).Up(0.5) + Rect(kWhite, 2.2, 0.12) + Rect(0xd8f8ff, 1.6, 0.16).Up(-1.5);
  return Paver(0x58c4f0) + Inlay(Spot(0xbdf2ff, 0x52bff2, 3.3, 4).Roll(45).Unlit()) + Inlay(glint.Roll(45).Unlit(), 2);
}

// What floats is given with y = 0 at the surface and lifted to the ground here, whereas the liquid
// is a flat drawing.
Mesh Pool(Paint bank, Paint middle, Paint edge, const Mesh& afloat) {
  const Mesh liquid = Spot(middle, edge, 2.35).Edit([](Mesh::Vertex& vertex) {
    // Makes the round spot nearly square. The radius grows from 2.35 to 2.87, and each axis is
    // then cut at 2.25; on the diagonal a point reaches only 2.03 on both axes, so the corners
    // stay blunt. This has to happen before the drawing is laid down, while it still lies in x and
    // y.
    vertex.position = glm::clamp(vertex.position * 1.22f, -2.25f, 2.25f);
  });
  return Paver(bank) + Inlay(liquid.Unlit()) + afloat.Up(kGround);
}

Mesh PoisonSwamp() {
  // Blended at full size, so the smaller copies carry the same change of colour.
  const Mesh bubble = Dome(0xb55fe0, 1, 0.8, 6).Blend(0xc8ff9a, 0.3, 1);
  return Pool(
      0x35204a, 0xa040d0, 0x54208a,
      bubble.Size(0.55).At(-1, 0, 0.9) + bubble.Size(0.4).At(1.2, 0, -0.3) + bubble.Size(0.3).At(-0.3, 0, -1.3));
}

Mesh LavaFloor() {
  const Mesh crust = Dome(0x4a2020, 1, 0.3, 5).Faceted();
  return Pool(0x3a1a1a, kYellow, 0xf03a10,
              crust.Size(0.6).At(1.2, 0, 1.1) + crust.Size(0.5).At(-1.3, 0, -0.9) + crust.Size(0.3).At(0.8, 0, -1.4));
}

Mesh BlowAway() {
  const Mesh vane = Polygon(kWhite, {{0, 0}, {0.9, 0.3}, {1.3, 1}, {1.1, 1.6}, {0.7, 0.9}}).Unlit();
  // The vane is laid down before it is repeated, so that the copies turn about the vertical axis.
  // It starts at the origin, where all five meet.
  return Paver(0x2f6f6a) + Inlay(Spot(0x0f3f48, 0x3fe0b8, 2.2).Unlit()) + Inlay(vane, 2).Around(5);
}

Mesh ExplosionFloor() {
  // The stripes cover 1.83 to 2.33 from the middle, which keeps them on the yellow rim between the
  // dark field, ending at 1.8, and the edge at 2.5.
  const Mesh stripes = Polygon(kInk, {{-0.4, -0.25}, {0, -0.25}, {0.4, 0.25}, {0, 0.25}}).Row(4, {1, 0, 0}).Up(2.08);
  return Paver(0xf2c230) + Inlay(Rect(0x3a3040, 3.6, 3.6)) + Inlay(stripes).Around(4) +
         Inlay(Polygon(kOrange, Star(8, 1.7, 1)).Unlit(), 2);
}

Mesh Spikes() {
  const Mesh spike = Cone(kIron, 0.45, 1.2, 4).Faceted().Blend(kWhite, 0, 1.1);
  // The second row repeats the first, which gives nine spikes 1.4 apart.
  return Paver(0x4a4656) + Inlay(Border(0xa8303c, 4.4, 0.2)) +
         spike.Row(3, {1.4, 0, 0}).Row(3, {0, 0, 1.4}).Up(kGround);
}

}  // namespace

void MakeSpecialTiles(const Stage& stage) {
  // Each name becomes the last part of the model's path, as in Prefabs/IceFloor. These have no
  // folder of a set, since they are shared by them all.
  const std::pair<std::string, Mesh> tiles[] = {
      {"IceFloor", IceFloor()},
      {"PoisonSwamp", PoisonSwamp()},
      {"BlowAway", BlowAway()},
      {"ExplosionFloor", ExplosionFloor()},
      {"LavaFloor", LavaFloor()},
      {"Spikes", Spikes()},
      {"NoAttackPanel", Forbidding(0x4a4a5c, SwordSign().Size(0.9).Roll(-45))},
      {"NoConceptPanel",
       Forbidding(kIndigo, Border(kWhite, 1.6, 0.2).Size(0.95, 1.35, 1) + Polygon(kWhite, Star(4, 0.65, 0.2)))},
      {"PowerPanel", Panel(kRed, SwordSign())},
      {"GuardPanel", Panel(kBlue, Polygon(kWhite, Shield(1.5)))},
      {"RecoveryPanel", Panel(0x2fb85a, Polygon(kWhite, Plus(1.4)))},
      {"QuestionPanel", Panel(0xf0a020, QuestionSign())},
  };
  for (const auto& [name, mesh] : tiles) AddModel(stage, kPrefabs, "Prefabs/" + name, {.mesh = mesh});
}

}  // namespace cd::content

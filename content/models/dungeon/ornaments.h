// Things that stand on walls and in rooms. Each stands on y = 0, is about 2 units tall and has few triangles.
#pragma once

#include "content/models/kit/shapes.h"

namespace cd::content {

Mesh Barrel();
Mesh Crate(Paint paint);
Mesh Candles(Paint fire);
Mesh Brazier(Paint stone, Paint fire);
Mesh Column(Paint paint, float height);
Mesh Urn(Paint paint);
Mesh Fir(Paint paint);
Mesh Tree(Paint paint);
Mesh Mushroom(Paint cap);
Mesh Stump();
Mesh Boulders(Paint paint, int seed);
Mesh Crystals(Paint paint);
Mesh Vent();
Mesh Cactus();
Mesh Obelisk(Paint paint);
Mesh ToyTower(Paint wall, Paint roof);
Mesh StackingRings();
Mesh Present(Paint paper, Paint ribbon);
Mesh Books(int seed);
/// The spines of a row of books, drawn `width` wide and 1 tall above y = 0.
Mesh Spines(float width, int count, int seed);
Mesh Coral(Paint paint);
Mesh Planet(Paint paint);

}  // namespace cd::content

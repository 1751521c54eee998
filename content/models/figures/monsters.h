// The monsters, by the names of their bundles, and the creatures that objects borrow.
#pragma once

#include <string>
#include <vector>

#include "content/models/figures/figure.h"

namespace cd::content {

struct Monster {
  std::string name;
  Figure figure;
};

/// Animals and plants.
std::vector<Monster> Beasts();
/// The dead, the enchanted and the armed.
std::vector<Monster> Haunts();
/// The dream's copies of the mansion's people, their phantoms, and the dreamer.
std::vector<Monster> Bosses();

Figure Corpse(Paint skin, Paint rags);
Figure Scarecrow(Paint coat, const Mesh& features);
/// A round bomb of radius 0.55 that rests on y = 0.
Mesh Bomb(Paint paint, const Mesh& features);
Figure Knight(Paint armour, Paint plume, const Mesh& weapon);

}  // namespace cd::content

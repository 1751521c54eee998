// The measures of a square, and what the tiles of every set are built on.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/models/kit/shapes.h"

namespace cd::content {

inline constexpr float kSquare = 5;
/// A little under the floor's height, which leaves room for drawings below the game's markers.
inline constexpr float kGround = 2.46f;
inline constexpr float kWallTop = 4;
/// What a figure fills on its square, even as it leaps for joy at the end of a quest: its width round the middle of the
/// square, and its height over the ground.
inline constexpr float kFigureRadius = 1.4f;
inline constexpr float kFigureHeight = 9;

/// A paving stone whose top is the ground.
inline Mesh Paver(Paint paint, float width = kSquare, float depth = kSquare) {
  constexpr float kHeight = 0.12f;
  return Slab(paint, paint.Darker(0.5f), width, kHeight, depth, 0.13f).Up(kGround - kHeight);
}

/// Lays a drawing on the ground, as its first, second or third layer.
inline Mesh Inlay(const Mesh& drawing, int layer = 1) { return drawing.Lay().Up(kGround + 0.025f * layer); }

/// The stairs and the goal of each tile set, named as their models are: squares that carry more than a drawing, on
/// which a figure stands, the player at the end of a floor or of a quest, a monster whenever it walks over them.
std::vector<std::pair<std::string, Mesh>> Landings();

/// A square frame, drawn.
inline Mesh Border(Paint paint, float size, float width) {
  constexpr float kDiagonal = 1.41421f;
  return Circle(paint, size / 2 * kDiagonal, width * kDiagonal, 4).Roll(45);
}

}  // namespace cd::content

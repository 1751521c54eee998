#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/models/dungeon/tile.h"

namespace cd::content {
namespace {

// The player leaps on the goal through the celebration of a clear, stands on the stairs as the floor fades, and
// monsters walk over both. Anything of the tile inside the figure would show between its legs and under its coat.
TEST(Tiles, NothingOfTheStairsOrTheGoalStandsWhereAFigureOnThemIs) {
  const auto within_figure = [](glm::vec3 point) {
    return glm::length(glm::vec2(point.x, point.z)) < kFigureRadius && point.y > kGround + 0.1f &&
           point.y < kGround + kFigureHeight;
  };
  const std::vector<std::pair<std::string, Mesh>> landings = Landings();
  ASSERT_FALSE(landings.empty());
  for (const auto& [name, tile] : landings) {
    std::vector<glm::vec3> inside;
    for (const Mesh::Triangle& triangle : tile.triangles) {
      glm::vec3 middle{0};
      for (const int corner : triangle.corners) {
        const glm::vec3 point = tile.vertices.at(static_cast<std::size_t>(corner)).position;
        if (within_figure(point)) inside.push_back(point);
        middle += point / 3.0f;
      }
      if (within_figure(middle)) inside.push_back(middle);
    }
    EXPECT_TRUE(inside.empty()) << name << ": " << inside.size() << " points, such as "
                                << fmt::format("{} {} {}", inside[0].x, inside[0].y, inside[0].z);
  }
}

}  // namespace
}  // namespace cd::content

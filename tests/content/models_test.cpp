#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/models/dungeon/tile.h"

namespace cd::content {
namespace {

// The player leaps on the goal through the celebration of a clear. Anything of the tile inside the figure would show
// between its legs and under its coat as it rises.
TEST(Tiles, NothingOfTheGoalStandsWhereTheFigureOnItLeaps) {
  const auto within_figure = [](glm::vec3 point) {
    return glm::length(glm::vec2(point.x, point.z)) < kFigureRadius && point.y > kGround + 0.1f &&
           point.y < kGround + kFigureHeight;
  };
  const std::vector<std::pair<std::string, Mesh>> goals = Goals();
  ASSERT_FALSE(goals.empty());
  for (const auto& [set, goal] : goals) {
    std::vector<glm::vec3> inside;
    for (const Mesh::Triangle& triangle : goal.triangles) {
      glm::vec3 middle{0};
      for (const int corner : triangle.corners) {
        const glm::vec3 point = goal.vertices.at(static_cast<std::size_t>(corner)).position;
        if (within_figure(point)) inside.push_back(point);
        middle += point / 3.0f;
      }
      if (within_figure(middle)) inside.push_back(middle);
    }
    EXPECT_TRUE(inside.empty()) << set << ": " << inside.size() << " points, such as "
                                << fmt::format("{} {} {}", inside[0].x, inside[0].y, inside[0].z);
  }
}

}  // namespace
}  // namespace cd::content

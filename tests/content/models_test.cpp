#include <set>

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

// The host asks the player to go up the stairs, so their arrow points up the steps, which climb away from the camera.
TEST(Tiles, TheArrowOfTheStairsPointsUpTheSteps) {
  for (const auto& [name, tile] : Landings()) {
    if (!name.ends_with("/Stairs")) continue;
    // The corners of the arrow, each once; its tip is the only one on its middle line.
    std::set<std::array<float, 3>> corners;
    for (const Mesh::Triangle& triangle : tile.triangles) {
      if (triangle.finish != Finish::Unlit) continue;
      for (const int corner : triangle.corners) {
        const glm::vec3 point = tile.vertices.at(corner).position;
        corners.insert({point.x, point.y, point.z});
      }
    }
    ASSERT_FALSE(corners.empty()) << name;
    glm::vec3 middle{0};
    std::vector<glm::vec3> tips;
    for (const auto& [x, y, z] : corners) {
      middle += glm::vec3(x, y, z) / static_cast<float>(corners.size());
      if (std::abs(x) < 1e-3f) tips.emplace_back(x, y, z);
    }
    ASSERT_EQ(tips.size(), 1u) << name;
    const glm::vec3 tip = tips.front();
    EXPECT_GT(tip.z - middle.z, 0.5f) << name;
    EXPECT_GT(tip.y, middle.y) << name;
  }
}

}  // namespace
}  // namespace cd::content

#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/models/dungeon/tile.h"
#include "content/models/figures/motions.h"
#include "content/models/figures/people.h"

namespace cd::content {
namespace {

/// A track's turn at a moment of its clip, its keys spread evenly over its span.
glm::vec3 TurnAt(const Clip& clip, const char* part, float time) {
  for (const Track& track : clip.tracks) {
    if (track.part != part || track.channel != Channel::Turn || track.keys.empty()) continue;
    const float span = track.seconds > 0 ? track.seconds : clip.seconds;
    const float at = std::clamp((time - track.start) / span, 0.0f, 1.0f) * static_cast<float>(track.keys.size() - 1);
    const auto key = std::min(static_cast<std::size_t>(at), track.keys.size() - 1);
    const std::size_t next = std::min(key + 1, track.keys.size() - 1);
    return glm::mix(track.keys[key], track.keys[next], at - static_cast<float>(key));
  }
  return {};
}

// The hero talks, thinks and cheers with his sword in his hand in the hall: its blade stays out of his head and from
// before his face in every pose of every gesture. His hand may come up to his chin, and the hilt with it.
TEST(Figures, TheHerosBladeNeverCrossesHisFace) {
  constexpr int kMoments = 60;
  constexpr float kHilt = 0.2f;
  const Figure hero = Guest();
  // Before the face: in front of the head's middle, from the eyes down to the mouth.
  const auto on_the_face = [](glm::vec3 from_centre) {
    const float off_the_middle = glm::length(glm::vec2(from_centre.x, from_centre.y + 0.1f));
    return glm::length(from_centre) < kHeadRadius || (off_the_middle < kHeadRadius * 0.6f && from_centre.z > 0);
  };
  std::vector<Clip> clips = GestureClips();
  std::ranges::move(ActorClips(hero.gait), std::back_inserter(clips));
  for (const Clip& clip : clips) {
    int crossing = 0;
    float last = 0;
    for (int moment = 0; moment <= kMoments; ++moment) {
      const float time = clip.seconds * static_cast<float>(moment) / kMoments;
      const glm::quat arm = Rotation(TurnAt(clip, kRightArm, time));
      const glm::quat to_head = glm::inverse(Rotation(TurnAt(clip, kHead, time)));
      for (const Mesh::Vertex& vertex : hero.right_hand.vertices) {
        if (glm::distance(vertex.position, kHand) < kHilt) continue;
        // Where the hand holds it, in the frame of the head.
        const glm::vec3 held = hero.shoulder + arm * (vertex.position - hero.shoulder);
        if (on_the_face(hero.neck + to_head * (held - hero.neck) - kHeadCentre)) {
          ++crossing;
          last = time;
        }
      }
    }
    EXPECT_EQ(crossing, 0) << clip.name << ", last at " << last << " s";
  }
}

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

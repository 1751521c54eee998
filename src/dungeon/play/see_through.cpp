#include "dungeon/play/see_through.h"

#include <algorithm>

#include "dungeon/game_controller.h"
#include "dungeon/play/player_image.h"
#include "engine/render/camera.h"

namespace cd::dungeon {
namespace {

/// How much of a model still shows while it stands in front of another.
constexpr float kSeeThrough = 0.4f;
constexpr float kFadesPerSecond = 8.0f;
constexpr float kHiddenShare = 0.75f;
/// The body is tried at this many points in each direction.
constexpr int kSamples = 6;

Bounds Around(std::span<const Bounds> parts) {
  Bounds all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Bounds& part : parts) all = {glm::min(all.min, part.min), glm::max(all.max, part.max)};
  return all;
}

/// How much of `body` lies under one part or another.
float CoveredShare(const Bounds& body, std::span<const Bounds> parts) {
  int covered = 0;
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      const Vec2 point = body.min + body.size() * (Vec2(column, row) + 0.5f) / static_cast<float>(kSamples);
      covered += std::ranges::any_of(parts, [point](const Bounds& part) { return part.Contains(point); });
    }
  }
  return static_cast<float>(covered) / (kSamples * kSamples);
}

/// The middle of a body, by which it is known: above its feet and below whatever it wears on its head, and in from the
/// sides of its square.
Bounds Sight(const Bounds& body) {
  // Shares of the body's box left out: from each side, from below and from above.
  constexpr float kSides = 0.2f;
  constexpr float kFeet = 0.35f;
  constexpr float kHead = 0.2f;
  const Vec2 size = body.size();
  return {body.min + size * Vec2(kSides, kFeet), body.max - size * Vec2(kSides, kHead)};
}

}  // namespace

std::vector<bool> SeeThroughs(std::span<const Standing> standing) {
  std::vector<bool> faded(standing.size(), false);
  for (std::size_t front = 0; front < standing.size(); ++front) {
    const Standing& own = standing[front];
    const Bounds reach = Around(own.parts);
    faded[front] = std::ranges::any_of(standing, [&](const Standing& other) {
      return &other != &own && other.depth > own.depth && !reach.Intersection(other.body).empty() &&
             CoveredShare(Sight(other.body), own.parts) >= kHiddenShare;
    });
  }
  return faded;
}

float FadeToward(float alpha, float target, float seconds) {
  return alpha + (target - alpha) * std::min(1.0f, seconds * kFadesPerSecond);
}

void SeeThrough::LateUpdate() {
  if (!game_.current_floor) return;
  const FloorController& floor = game_.floor();
  images_.clear();
  for (const Enemy* enemy : floor.enemies) {
    if (enemy->pi) images_.push_back(enemy->pi.get());
  }
  // Of the objects only the ally, who fights beside the player: a chest or a potion behind a monster or the player is
  // not worth fading them for.
  for (const SpecialObject* object : floor.sp_objs) {
    if (object->pi && object->type == SpecialObjectType::Ally) images_.push_back(object->pi.get());
  }
  if (floor.pi) images_.push_back(floor.pi.get());
  // Only what is drawn hides or is hidden.
  shown_.clear();
  for (PlayerImage* image : images_) {
    if (image->node().active_in_hierarchy() && image->top().y > 0) shown_.push_back(image);
  }

  const std::vector<bool> faded = Judge();
  const float seconds = engine().time().unscaled_delta();
  for (PlayerImage* image : images_) {
    const auto found = std::ranges::find(shown_, image);
    const float target = found != shown_.end() && faded[found - shown_.begin()] ? kSeeThrough : 1.0f;
    const float alpha = FadeToward(image->alpha(), target, seconds);
    // Near enough ends the fade, so that a model back at full is drawn as a solid again.
    image->SetAlpha(std::abs(target - alpha) < 0.01f ? target : alpha);
  }
}

std::vector<bool> SeeThrough::Judge() {
  // The camera looks along +z from behind the player, and no model is so tall that it hides what stands farther back
  // than this: most of the time the models' places alone tell that nothing is hidden, and the camera is asked only
  // about those that stand close before another.
  const auto just_behind = [](const PlayerImage* front, const PlayerImage* other) {
    const Vec3 apart = other->direct().position() - front->direct().position();
    return apart.z > 0 && apart.z < kSquareSize * 3 && std::abs(apart.x) < kSquareSize * 2;
  };
  std::vector<bool> fronts(shown_.size(), false);
  std::vector<bool> backs(shown_.size(), false);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    for (std::size_t j = 0; j < shown_.size(); ++j) {
      if (!just_behind(shown_[i], shown_[j])) continue;
      fronts[i] = true;
      backs[j] = true;
    }
  }
  if (std::ranges::find(fronts, true) == fronts.end()) return fronts;

  // Each in front is first taken as one box around all of it, and only one that might hide another part by part.
  const ScreenProjector project(*game_.scene.main_camera);
  standing_.clear();
  reaches_.clear();
  for (std::size_t i = 0; i < shown_.size(); ++i)
    reaches_.push_back(fronts[i] ? shown_[i]->ReachBounds(project) : Bounds{});
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const PlayerImage& image = *shown_[i];
    standing_.push_back({.body = backs[i] ? image.BodyBounds(project) : Bounds{},
                         .parts = std::span(reaches_).subspan(i, fronts[i] ? 1 : 0),
                         .depth = project(image.direct().position()).z});
  }
  const std::vector<bool> roughly = SeeThroughs(standing_);
  if (std::ranges::find(roughly, true) == roughly.end()) return roughly;

  parts_.clear();
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (roughly[i]) shown_[i]->PartBounds(project, parts_);
    ends.push_back(parts_.size());
  }
  for (std::size_t i = 0, begin = 0; i < shown_.size(); begin = ends[i++]) {
    standing_[i].parts = std::span(parts_).subspan(begin, ends[i] - begin);
  }
  return SeeThroughs(standing_);
}

}  // namespace cd::dungeon

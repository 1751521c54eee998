/*
 * Works out an emitter's particles at any age from the emitter, the age and a seed, with nothing
 * kept between calls. It goes through the rounds and numbers that may still be alive and builds
 * each particle anew from dice seeded by its round and number. A particle looks the same from
 * frame to frame only because its draws come in the same order each time, so adding or moving a
 * draw changes what follows it.
 */
#include "engine/render/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace cd {
namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
// Keeps a duration of zero from being divided by, and bounds the number of rounds.
constexpr float kShortestRound = 0.02f;
constexpr float kTiny = 1e-4f;
constexpr Vec3 kUp(0.0f, 1.0f, 0.0f);

/// The draws of one particle: SplitMix64, which needs no warming up.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  float Unit() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just under 1 and never
    // rounds up to 1.
    return static_cast<float>(bits >> 40) * 0x1p-24f;
  }

  float In(Emitter::Range range) { return std::lerp(range.low, range.high, Unit()); }

  /// A direction within `degrees` of +y.
  Vec3 InCone(float degrees) { return AtHeight(In({std::cos(glm::radians(degrees)), 1.0f})); }

  // Heights drawn evenly spread the directions evenly over a sphere, which is why the cone draws a
  // cosine and not an angle. The max keeps rounding from giving the root a negative number.
  Vec3 AtHeight(float y) {
    const float turn = Unit() * kFullTurn;
    const float radius = std::sqrt(std::max(1.0f - y * y, 0.0f));
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
  }

 private:
  std::uint64_t state_;
};

Vec3 PointIn(Emitter::Volume volume, Dice& dice) {
  // Drawn for every volume, even those that make no use of it.
  const float depth = dice.Unit();
  switch (volume) {
    case Emitter::Volume::Point: return {};
    // The cube root fills the ball evenly: half the points fall beyond 0.79 of the radius. A disc
    // needs the square root for the same reason.
    case Emitter::Volume::Sphere: return dice.InCone(180.0f) * std::cbrt(depth);
    case Emitter::Volume::Shell: return dice.InCone(180.0f);
    case Emitter::Volume::Disc: return dice.AtHeight(0.0f) * std::sqrt(depth);
    case Emitter::Volume::Circle: return dice.AtHeight(0.0f);
    case Emitter::Volume::Box: return Vec3{depth, dice.Unit(), dice.Unit()} * 2.0f - 1.0f;
  }
  return {};
}

template <typename T>
T OverLife(const std::vector<T>& keys, float share) {
  // With no keys the factor is 1, which leaves a size as it was drawn.
  if (keys.empty()) return T(1.0f);
  // Keys are evenly spaced over the life. With three of them a share of 0.75 gives 1.5, halfway
  // between the second and the third.
  const float at = share * static_cast<float>(keys.size() - 1);
  const auto key = static_cast<std::size_t>(at);
  return glm::mix(keys[key], keys[std::min(key + 1, keys.size() - 1)], at - static_cast<float>(key));
}

Vec3 LaunchVelocity(const Emitter& emitter, Vec3 start, Dice& dice) {
  const Vec3 aim = glm::length(emitter.direction) > kTiny ? glm::normalize(emitter.direction) : kUp;
  // The cone is drawn around +y and then turned to the aim.
  const Vec3 heading = Quat(kUp, aim) * dice.InCone(emitter.spread);
  // A particle that starts at the centre has no outward way, so it draws one.
  const Vec3 outward = glm::length(start) > kTiny ? glm::normalize(start) : dice.InCone(180.0f);
  const float speed = dice.In(emitter.speed);
  return heading * speed + outward * dice.In(emitter.radial);
}

// The dice are taken by value, and the life is drawn first, so a particle that is not alive costs
// one draw.
std::optional<Particle> Evaluate(const Emitter& emitter, float birth, float now, Dice dice) {
  const float age = now - birth;
  const float life = dice.In(emitter.life);
  if (age < 0.0f || age >= life) return std::nullopt;

  const Vec3 start = PointIn(emitter.volume, dice) * emitter.extent;
  const Vec3 launch = LaunchVelocity(emitter, start, dice);
  // The solution of v' = gravity - drag * v: how far a unit of launch speed and a unit of gravity have carried it.
  const bool dragged = emitter.drag > kTiny;
  // With a drag of 2 at age 0.5, kept is 0.37, coasted 0.32 and fallen 0.09. Without drag they
  // would be 1, 0.5 and 0.125. Tiny drags take the plain formulas, since the others divide by the
  // drag.
  const float kept = dragged ? std::exp(-emitter.drag * age) : 1.0f;
  const float coasted = dragged ? (1.0f - kept) / emitter.drag : age;
  const float fallen = dragged ? (age - coasted) / emitter.drag : age * age / 2.0f;

  const float orbit = glm::radians(emitter.orbit);
  const Quat turn = glm::angleAxis(orbit * age, kUp);
  // The whole path turns about the emitter's y axis, so the velocity below is turned too and gains
  // the speed of the turning itself.
  const Vec3 position = turn * (start + launch * coasted + emitter.gravity * fallen);
  const float first_angle = dice.In(emitter.angle);
  return Particle{
      .position = position,
      .velocity = turn * (launch * kept + emitter.gravity * coasted) + glm::cross(kUp * orbit, position),
      .color = OverLife(emitter.colors, age / life),
      .size = dice.In(emitter.size) * OverLife(emitter.sizes, age / life),
      .angle = first_angle + dice.In(emitter.spin) * age,
      .birth = birth,
  };
}

}  // namespace

std::vector<Particle> ParticlesAt(const Emitter& emitter, float age, std::uint32_t seed) {
  std::vector<Particle> particles;
  const float elapsed = age - emitter.delay;
  if (elapsed < 0.0f) return particles;
  const float duration = std::max(emitter.duration, kShortestRound);
  // Whatever was born before this has outlived the longest life. Both ends are compared because a
  // range may run downwards.
  const float earliest = std::max(elapsed - std::max(emitter.life.low, emitter.life.high), 0.0f);
  // Without a loop there is only round 0, and none at all once the earliest birth lies past it.
  const int last_round = emitter.loop ? static_cast<int>(elapsed / duration) : 0;

  for (int round = static_cast<int>(earliest / duration); round <= last_round; ++round) {
    const float round_start = static_cast<float>(round) * duration;
    const auto emit = [&](int number, float offset) {
      // Round and number have 20 bits each, so no two particles share a seed while both stay below
      // 2^20.
      const Dice dice((std::uint64_t{seed} << 40) + (static_cast<std::uint64_t>(round) << 20) + number);
      const auto particle = Evaluate(emitter, emitter.delay + round_start + offset, age, dice);
      if (particle && particles.size() < kMaxParticles) particles.push_back(*particle);
    };
    for (int number = 0; number < emitter.burst; ++number) emit(number, 0.0f);
    // Skips numbers that are surely dead. At a rate of 10, an earliest birth 0.35 into the round
    // gives 3, born at 0.3, which Evaluate then turns away.
    const auto first = static_cast<int>(std::max(earliest - round_start, 0.0f) * emitter.rate);
    // A rate of zero makes this 0, so the division by the rate is never reached.
    const float end = std::min(elapsed - round_start, duration) * emitter.rate;
    for (int number = first; static_cast<float>(number) < end; ++number) {
      // Numbered after the burst, so that the two never share dice.
      emit(emitter.burst + number, static_cast<float>(number) / emitter.rate);
    }
  }
  return particles;
}

}  // namespace cd

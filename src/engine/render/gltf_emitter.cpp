/*
 * Builds an `Emitter` from the JSON object in a node's extras. Keys that are present overwrite the
 * struct's defaults through the `Assign` overload for the field's type, and absent ones leave them
 * alone. Names and limits are checked on the way, and a bad one throws.
 */
#include <algorithm>
#include <array>

#include "engine/render/gltf_readers.h"

namespace cd {
namespace {

using Json = nlohmann::json;

// These bound the work of drawing one emitter.
constexpr float kHighestRate = 2000.0f;
constexpr float kLongestLife = 60.0f;

/// In the order of their enums.
constexpr std::array<std::string_view, 4> kFacings{"camera", "ground", "upright", "velocity"};
// A name's position is cast straight to the enum, so a new enumerator needs its name at the same
// position here.
constexpr std::array<std::string_view, 6> kVolumes{"point", "sphere", "shell", "disc", "circle", "box"};

// Missing components become 0 and a fourth is dropped.
void Assign(const Json& json, Vec3& field) { field = ToVector(json.get<std::vector<double>>()); }

// `[2, 5]` gives low 2 and high 5; a plain `3` sets low, and high copies it.
void Assign(const Json& json, Emitter::Range& field) {
  field = json.is_array() ? Emitter::Range{json.at(0), json.at(1)} : Emitter::Range{json};
}

// The default colours must go first, or the file's would be added after them. A colour of three
// numbers gets alpha 1.
void Assign(const Json& json, std::vector<Vec4>& field) {
  field.clear();
  for (const Json& color : json) field.push_back(ToVector(color.get<std::vector<double>>(), Vec4(1.0f)));
}

// Takes the numbers, flags and `sizes`; for the types above, overload resolution prefers the plain
// functions.
template <typename T>
void Assign(const Json& json, T& field) {
  json.get_to(field);
}

// Without the key, the first name is chosen.
template <typename Enum>
Enum Choice(const Json& json, const char* key, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, json.value(key, std::string(names.front())));
  Require(found != names.end(), "an emitter has an unknown facing or volume");
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

Emitter ReadEmitter(const Json& json) {
  Emitter emitter;
  const auto shape = ParticleShapeNamed(json.value("shape", "glow"));
  Require(shape.has_value(), "an emitter has an unknown shape");
  emitter.shape = *shape;
  emitter.facing = Choice<Emitter::Facing>(json, "facing", kFacings);
  emitter.volume = Choice<Emitter::Volume>(json, "volume", kVolumes);

  const auto read = [&](const char* key, auto& field) {
    if (json.contains(key)) Assign(json[key], field);
  };
  read("additive", emitter.additive);
  read("stretch", emitter.stretch);
  read("delay", emitter.delay);
  read("duration", emitter.duration);
  read("loop", emitter.loop);
  read("burst", emitter.burst);
  read("rate", emitter.rate);
  read("life", emitter.life);
  read("extent", emitter.extent);
  read("direction", emitter.direction);
  read("spread", emitter.spread);
  read("speed", emitter.speed);
  read("radial", emitter.radial);
  read("orbit", emitter.orbit);
  read("gravity", emitter.gravity);
  read("drag", emitter.drag);
  read("world", emitter.world);
  read("size", emitter.size);
  read("sizes", emitter.sizes);
  read("colors", emitter.colors);
  read("angle", emitter.angle);
  read("spin", emitter.spin);

  // Checked after reading, so that it sees the final values. A range may be written high to low,
  // hence the larger end of `life` is tested.
  Require(emitter.burst >= 0 && emitter.burst <= static_cast<int>(kMaxParticles) && emitter.rate >= 0.0f &&
              emitter.rate <= kHighestRate && std::max(emitter.life.low, emitter.life.high) <= kLongestLife,
          "an emitter's burst, rate or life is out of range");
  return emitter;
}

}  // namespace cd

// A model as it is written to a file: a tree of parts, and the animation states that move them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/models/kit/emitter.h"
#include "content/models/kit/mesh.h"

namespace cd::content {

struct Part {
  std::string name;
  /// Empty for a child of the model's root.
  std::string parent;
  /// The mesh and the point that it turns about are both given in the model's space.
  Mesh mesh;
  glm::vec3 pivot{};
  /// Blend shapes: the same vertices in other places.
  std::vector<Mesh> shapes;
  nlohmann::json extras;
};

enum class Channel {
  Move,   ///< Offsets from the part's place.
  Turn,   ///< Euler degrees.
  Spin,   ///< Euler degrees, at an even speed.
  Scale,  ///< Factors.
};

/// Evenly spaced keys for one part, eased from each to the next. A track for a part that is missing is skipped.
struct Track {
  std::string part;
  Channel channel;
  std::vector<glm::vec3> keys;
  /// The span of the state that the keys cover; 0 seconds for all of it.
  float start = 0;
  float seconds = 0;
};

struct Clip {
  std::string name;
  float seconds;
  std::vector<Track> tracks;
  /// The state that follows: its own name to loop, empty to hold the last pose.
  std::string next = "wait";
};

struct Model {
  /// What never moves.
  Mesh mesh;
  std::vector<Part> parts;
  std::vector<Clip> clips;
  float outline = 0;
  float rim = 0;
  /// Seconds after which an instance removes itself; 0 for never.
  float lifetime = 0;

  void AddEmitter(const Emitter& emitter, glm::vec3 place, std::string parent = "");
};

/// The bytes of the model's binary glTF file.
std::string ToGlb(const Model& model, const std::string& name);

}  // namespace cd::content

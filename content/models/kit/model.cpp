/*
 * Writes a Model as binary glTF. GlbWriter's constructor fills a JSON document and a binary buffer
 * together, and Bytes then wraps both in the file's header and chunks. Parts are recorded by name
 * in placed_, where child parts and animation tracks look them up, so parts are added before clips
 * and a parent before its children. Numeric data goes through AddAccessor, which stores equal data
 * once.
 */
#include "content/models/kit/model.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace cd::content {
namespace {

using nlohmann::json;

// glTF's codes for unsigned bytes, unsigned shorts and floats. The JSON library writes an enum as
// its number, so these values reach the file.
enum class Component { Byte = 5121, Short = 5123, Float = 5126 };

constexpr int kStepsPerKey = 4;
/// Rotations are interpolated the short way round, so no step may turn far.
constexpr float kMostDegreesPerStep = 60;

template <typename T>
std::string BytesOf(const std::vector<T>& values) {
  // Copies the values as they lie in memory, so T must have no padding. glTF expects little-endian
  // numbers.
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

// Negating the unsigned size gives the distance to the next multiple of 4: 5 bytes get 3 more, 8
// get none.
std::string Padded(std::string bytes, char filler) { return bytes.append(-bytes.size() % 4, filler); }

std::string Word(std::size_t value) { return BytesOf(std::vector{static_cast<std::uint32_t>(value)}); }

// Finishes other than Lit use the unlit extension, and outlines go to Lit surfaces alone. Glass
// and Light blend by alpha; Light also shows both faces and is flagged as additive.
json Material(const Model& model, Finish finish) {
  json material = {{"extras", {{"rim", model.rim}}}};
  if (finish != Finish::Lit) material["extensions"]["KHR_materials_unlit"] = json::object();
  if (finish == Finish::Lit && model.outline > 0) material["extras"]["outline"] = model.outline;
  if (finish == Finish::Glass || finish == Finish::Light) material["alphaMode"] = "BLEND";
  if (finish == Finish::Light) {
    material["doubleSided"] = true;
    material["extras"]["additive"] = true;
  }
  return material;
}

/// The track's value at evenly spaced times.
std::vector<glm::vec3> Sample(const Track& track) {
  // The widest gap sets one step count for the whole track, because keys are evenly spaced in time
  // and the samples must be too. A spin of 360 degrees between two keys gives 360 / 60 + 1 = 7
  // steps of about 51 degrees.
  int steps = kStepsPerKey;
  for (std::size_t i = 1; i < track.keys.size(); ++i) {
    steps =
        std::max(steps, static_cast<int>(glm::distance(track.keys[i - 1], track.keys[i]) / kMostDegreesPerStep) + 1);
  }
  std::vector<glm::vec3> samples;
  for (std::size_t i = 1; i < track.keys.size(); ++i) {
    for (int step = 0; step < steps; ++step) {
      const float share = static_cast<float>(step) / steps;
      // Smoothstep comes to rest at each key, which would make a steady spin pulse.
      const float eased = track.channel == Channel::Spin ? share : glm::smoothstep(0.0f, 1.0f, share);
      samples.push_back(glm::mix(track.keys[i - 1], track.keys[i], eased));
    }
  }
  // Each gap stops short of its end, so the last key is appended here: three keys at 4 steps give
  // 9 samples. A single key becomes two equal samples, which AddClip needs to divide the span. A
  // track must have at least one key.
  samples.resize(std::max<std::size_t>(samples.size() + 1, 2), track.keys.back());
  return samples;
}

class GlbWriter {
 public:
  GlbWriter(const Model& model, const std::string& name) : model_(model) {
    file_ = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"extensionsUsed", {"KHR_materials_unlit"}}};
    // The root has to be node 0, since a part without a parent falls back to a default Placed,
    // whose node is 0.
    file_["scenes"][0]["nodes"] = {0};
    file_["nodes"][0]["name"] = name;
    if (model.lifetime > 0) file_["nodes"][0]["extras"]["lifetime"] = model.lifetime;
    if (!model.mesh.empty()) file_["nodes"][0]["mesh"] = AddMesh({.mesh = model.mesh});
    for (const Part& part : model.parts) AddPart(part);
    for (const Clip& clip : model.clips) AddClip(clip);
  }

  std::string Bytes() {
    if (!buffer_.empty()) file_["buffers"][0]["byteLength"] = buffer_.size();
    const std::string text = Padded(file_.dump(), ' ');
    std::string chunks = Word(text.size()) + "JSON" + text;
    // The explicit length keeps the zero byte that belongs to the chunk's type. AddAccessor has
    // already padded the buffer to a multiple of 4.
    if (!buffer_.empty()) chunks += Word(buffer_.size()) + std::string("BIN\0", 4) + buffer_;
    // The total length includes the 12 bytes of the header itself: magic, version and length.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
  }

 private:
  // The pivot is in the model's space, the offset is relative to the parent's pivot.
  struct Placed {
    int node = 0;
    glm::vec3 pivot{};
    glm::vec3 offset{};
  };

  int Append(const char* list, json entry) {
    file_[list].push_back(std::move(entry));
    return static_cast<int>(file_[list].size()) - 1;
  }

  /// Equal data shares one accessor: most tracks have the same times.
  template <typename T>
  int AddAccessor(const std::vector<T>& values, Component component, const char* type, json accessor = {}) {
    const std::string bytes = BytesOf(values);
    // The key is built before the accessor gains its buffer view, which would make it unique. The
    // component type is not in the key: calls that share a type but differ in component also
    // differ in their extra JSON, such as the min and max of times against none for indices.
    const auto [known, added] = accessors_.try_emplace(type + accessor.dump() + bytes);
    if (!added) return known->second;
    // The offset is the buffer's size before these bytes are added, so this has to precede the
    // append.
    accessor["bufferView"] =
        Append("bufferViews", {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes.size()}});
    accessor.update({{"componentType", component}, {"count", values.size()}, {"type", type}});
    // Padding starts the next view on a multiple of 4, as floats require; the view's own length
    // leaves it out.
    buffer_ += Padded(bytes, 0);
    return known->second = Append("accessors", accessor);
  }

  // glTF demands the bounds for positions. The list must not be empty, which holds because
  // Primitive runs for finishes that occur in the mesh.
  int AddPositions(const std::vector<glm::vec3>& positions) {
    glm::vec3 low = positions[0];
    glm::vec3 high = low;
    for (const glm::vec3 position : positions) {
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    return AddAccessor(positions, Component::Float, "VEC3",
                       {{"min", {low.x, low.y, low.z}}, {"max", {high.x, high.y, high.z}}});
  }

  // A glTF primitive has one material, so a mesh is split by finish and the vertices used are
  // numbered afresh.
  json Primitive(const Part& part, Finish finish) {
    std::map<int, std::uint16_t> numbers;
    std::vector<int> used;
    std::vector<std::uint16_t> indices;
    for (const Mesh::Triangle& triangle : part.mesh.triangles) {
      if (triangle.finish != finish) continue;
      for (const int corner : triangle.corners) {
        // The next number is the count of vertices so far, in order of first use: corners 7, 9, 7
        // become 0, 1, 0.
        const auto [number, added] = numbers.try_emplace(corner, used.size());
        if (added) used.push_back(corner);
        indices.push_back(number->second);
      }
    }
    // Indices are 16 bits wide, and glTF reserves the highest value, so 65535 vertices numbered up
    // to 65534 are the most that fit.
    if (used.size() > UINT16_MAX) throw std::runtime_error(fmt::format("{}: too many vertices", part.name));

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::u8vec4> colors;
    for (const int i : used) {
      // The node's translation carries the pivot, so the mesh is stored around it and turns about
      // it.
      positions.push_back(part.mesh.vertices[i].position - part.pivot);
      normals.push_back(part.mesh.vertices[i].normal);
      colors.emplace_back(glm::round(glm::clamp(part.mesh.vertices[i].color, 0.0f, 1.0f) * 255.0f));
    }
    json primitive = {{"material", Append("materials", Material(model_, finish))},
                      {"indices", AddAccessor(indices, Component::Short, "SCALAR")}};
    primitive["attributes"] = {{"POSITION", AddPositions(positions)},
                               {"NORMAL", AddAccessor(normals, Component::Float, "VEC3")},
                               {"COLOR_0", AddAccessor(colors, Component::Byte, "VEC4", {{"normalized", true}})}};
    for (const Mesh& shape : part.shapes) {
      std::vector<glm::vec3> offsets;
      // Blend shapes are stored as differences and must list their vertices in the mesh's order;
      // at() throws if a shape has too few.
      for (const int i : used) offsets.push_back(shape.vertices.at(i).position - part.mesh.vertices[i].position);
      primitive["targets"].push_back({{"POSITION", AddPositions(offsets)}});
    }
    return primitive;
  }

  int AddMesh(const Part& part) {
    std::set<Finish> finishes;
    for (const Mesh::Triangle& triangle : part.mesh.triangles) finishes.insert(triangle.finish);
    json mesh;
    for (const Finish finish : finishes) mesh["primitives"].push_back(Primitive(part, finish));
    return Append("meshes", mesh);
  }

  void AddPart(const Part& part) {
    // Throws if the parent has not been added yet, so parents come first in the model's list.
    const Placed parent = part.parent.empty() ? Placed{} : placed_.at(part.parent);
    const glm::vec3 offset = part.pivot - parent.pivot;
    json node = {{"name", part.name}, {"translation", {offset.x, offset.y, offset.z}}};
    if (!part.mesh.empty()) node["mesh"] = AddMesh(part);
    if (!part.extras.is_null()) node["extras"] = part.extras;
    const int number = Append("nodes", node);
    file_["nodes"][parent.node]["children"].push_back(number);
    // If a name occurs twice, later children and all tracks attach to the last part that has it.
    placed_[part.name] = {number, part.pivot, offset};
  }

  int AddValues(const Track& track, std::vector<glm::vec3> samples) {
    if (track.channel == Channel::Turn || track.channel == Channel::Spin) {
      std::vector<glm::vec4> rotations;
      for (const glm::vec3 degrees : samples) {
        const glm::quat rotation = Rotation(degrees);
        rotations.emplace_back(rotation.x, rotation.y, rotation.z, rotation.w);
      }
      return AddAccessor(rotations, Component::Float, "VEC4");
    }
    if (track.channel == Channel::Move) {
      // An animated translation replaces the node's own, so the resting offset is added back to
      // the moves.
      for (glm::vec3& sample : samples) sample += placed_.at(track.part).offset;
    }
    return AddAccessor(samples, Component::Float, "VEC3");
  }

  void AddClip(const Clip& clip) {
    json animation = {{"name", clip.name}};
    if (clip.next == clip.name) {
      animation["extras"]["loop"] = true;
    } else if (!clip.next.empty()) {
      animation["extras"]["next"] = clip.next;
    }
    for (const Track& track : clip.tracks) {
      if (!placed_.contains(track.part)) continue;
      const std::vector<glm::vec3> samples = Sample(track);
      const float span = track.seconds > 0 ? track.seconds : clip.seconds;
      std::vector<float> times;
      // With start 0.5, a span of 1 and 5 samples, the times are 0.5, 0.75, 1, 1.25 and 1.5.
      for (std::size_t i = 0; i < samples.size(); ++i) times.push_back(track.start + span * i / (samples.size() - 1));
      const char* path = track.channel == Channel::Move    ? "translation"
                         : track.channel == Channel::Scale ? "scale"
                                                           : "rotation";
      // The sampler's index is the count before it is added, so the channel is written first.
      animation["channels"].push_back({{"sampler", animation["samplers"].size()},
                                       {"target", {{"node", placed_.at(track.part).node}, {"path", path}}}});
      const int input = AddAccessor(times, Component::Float, "SCALAR", {{"min", {times[0]}}, {"max", {times.back()}}});
      animation["samplers"].push_back({{"input", input}, {"output", AddValues(track, samples)}});
    }
    // A clip whose tracks were all skipped is left out, as glTF wants at least one channel.
    if (animation.contains("channels")) Append("animations", animation);
  }

  const Model& model_;
  json file_;
  std::string buffer_;
  std::map<std::string, int> accessors_;
  std::map<std::string, Placed> placed_;
};

}  // namespace

void Model::AddEmitter(const Emitter& emitter, glm::vec3 place, std::string parent) {
  // The name counts the parts so far, so emitters get distinct names as long as the list only
  // grows.
  parts.push_back({.name = fmt::format("Emitter{}", parts.size()),
                   .parent = std::move(parent),
                   .pivot = place,
                   .extras = {{"emitter", emitter.ToJson()}}});
}

std::string ToGlb(const Model& model, const std::string& name) { return GlbWriter(model, name).Bytes(); }

}  // namespace cd::content

// An engine with a camera, and a small .glb file to load into it.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace cd::test {

/// A red unlit triangle that faces -z, with a blend shape that moves it 10 to the right. The state "wait" loops and
/// drives nothing; "jump" lifts the node "Body" by 4 in a second and goes back to "wait"; "fall" does so and holds.
inline nlohmann::json TriangleDocument() {
  return nlohmann::json::parse(R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Body", "mesh": 0}],
    "meshes": [{"primitives": [
      {"attributes": {"POSITION": 0}, "indices": 1, "material": 0, "targets": [{"POSITION": 2}]}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                   "extensions": {"KHR_materials_unlit": {}}}],
    "animations": [
      {"name": "wait", "extras": {"loop": true}, "channels": [], "samplers": []},
      {"name": "jump", "extras": {"next": "wait"}, "samplers": [{"input": 3, "output": 4}],
       "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
      {"name": "fall", "samplers": [{"input": 3, "output": 4}],
       "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
    "buffers": [{"byteLength": 116}], "bufferViews": [{"buffer": 0, "byteLength": 116}],
    "accessors": [
      {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "type": "VEC3", "count": 3},
      {"bufferView": 0, "byteOffset": 0, "componentType": 5125, "type": "SCALAR", "count": 3},
      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "VEC3", "count": 3},
      {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "type": "SCALAR", "count": 2},
      {"bufferView": 0, "byteOffset": 92, "componentType": 5126, "type": "VEC3", "count": 2}]})");
}

/// The file of that document, given as its JSON text.
inline std::string Glb(std::string text) {
  const auto bytes = []<typename T>(std::vector<T> values) {
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  };
  const auto number = [&](std::size_t value) { return bytes(std::vector{static_cast<std::uint32_t>(value)}); };
  const std::string data = bytes(std::vector{0, 1, 2}) + bytes(std::vector<Vec3>{{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}) +
                           bytes(std::vector(3, Vec3(10, 0, 0))) + bytes(std::vector{0.0f, 1.0f}) +
                           bytes(std::vector<Vec3>{{}, {0, 4, 0}});
  text.resize((text.size() + 3) / 4 * 4, ' ');
  const std::string chunks = number(text.size()) + "JSON" + text + number(data.size()) + "BIN" + '\0' + data;
  return "glTF" + number(2) + number(chunks.size() + 12) + chunks;
}

inline std::string Glb(const nlohmann::json& document) { return Glb(document.dump()); }

class RenderFixture : public testing::Test {
 protected:
  RenderFixture() { camera.node().SetPosition({0, 0, -10}); }

  void Wait(double seconds) {
    for (long frame = std::lround(seconds * 20); frame > 0; --frame) {
      clock.Advance(0.05);
      engine.Step();
    }
  }

  Node& Instantiate(const nlohmann::json& document) {
    return Model::Load(Glb(document)).value()->Instantiate(engine.scene());
  }

  ManualClock clock;
  Random random;
  Engine engine{clock, random};
  Camera& camera = engine.scene().AddChild().Add<Camera>();
};

}  // namespace cd::test

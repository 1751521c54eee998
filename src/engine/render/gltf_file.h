// A parsed .glb file with checked access to its data. Whatever is wrong with it is thrown as a `std::exception`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/core/math.h"

namespace cd {

class GltfFile {
 public:
  /// Nothing outside `glb` is ever read.
  explicit GltfFile(std::string_view glb);

  const tinygltf::Model& document() const { return document_; }

  /// An accessor's elements. Components that it lacks are those of `fill`; small integers become 0 to 1.
  std::vector<Vec4> Vectors(int accessor, Vec4 fill = Vec4(0.0f)) const;
  std::vector<std::uint32_t> Indices(int accessor) const;
  std::span<const unsigned char> ViewBytes(int buffer_view) const;

 private:
  /// Calls `visit(bytes)` with each element.
  template <typename F>
  void ForEachElement(const tinygltf::Accessor& accessor, F visit) const;

  tinygltf::Model document_;
};

/// Throws `problem` unless `condition` holds.
void Require(bool condition, const char* problem);

/// The `extras` of a node, material or animation; an empty object when it has none.
template <typename T>
nlohmann::json ExtrasOf(const T& item) {
  return item.extras_json_string.empty() ? nlohmann::json::object() : nlohmann::json::parse(item.extras_json_string);
}

/// `fill` with its first components replaced by `numbers`.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fill = Vec4(0.0f));

}  // namespace cd

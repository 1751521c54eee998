/*
 * Parses a binary glTF from memory and gives out its contents with every reach checked. `Vectors`
 * and `Indices` walk an accessor with `ForEachElement`, which gets its bytes from `ViewBytes`: the
 * view is checked against its buffer, then each element against the view. Failures throw, so
 * callers need no error paths of their own.
 */
#include "engine/render/gltf_file.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/text.h"

namespace cd {
namespace {

// Copies because an element may not be aligned for `T`. The bytes are not swapped, so this relies
// on a little-endian machine, as glTF data is little-endian.
template <typename T>
T ReadAs(const unsigned char* bytes, int index) {
  T value;
  std::memcpy(&value, bytes + index * sizeof(T), sizeof(T));
  return value;
}

// Integers are scaled whether or not the accessor is marked as normalized: a byte of 51 becomes 51
// / 255 = 0.2.
float ReadComponent(const unsigned char* element, int type, int index) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(element, index);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(element, index) / 255.0f;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(element, index) / 65535.0f;
    default: throw std::runtime_error("an accessor has an unsupported component type");
  }
}

// Unlike `ReadComponent`, this keeps integers as they are and also takes 32-bit ones.
std::uint32_t ReadIndex(const unsigned char* element, int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *element;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(element, 0);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(element, 0);
    default: throw std::runtime_error("indices are not unsigned integers");
  }
}

/// The text of a file's first chunk, which holds its JSON; empty when the file is too short to have one.
std::string_view JsonChunk(std::string_view glb) {
  // The chunk's length is at byte 12 and its text starts at byte 20. A length that runs past the
  // end is cut short by `substr`.
  constexpr std::size_t kHeaderSize = 12;
  constexpr std::size_t kChunkHeaderSize = 8;
  if (glb.size() < kHeaderSize + kChunkHeaderSize) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, glb.data() + kHeaderSize, sizeof(length));
  return glb.substr(kHeaderSize + kChunkHeaderSize, length);
}

/// A picture is decoded when it is first drawn.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

}  // namespace

GltfFile::GltfFile(std::string_view glb) {
  // The parser reads the values of extras and extensions by recursion, which a deep enough file runs out of stack.
  Require(JsonNestsWithin(JsonChunk(glb)), "the file nests too deeply");
  tinygltf::TinyGLTF parser;
  // With no file callbacks the parser cannot open anything that a `uri` names.
  parser.SetFsCallbacks({});
  // Replaces the parser's own decoder, which would unpack every picture during loading.
  parser.SetImageLoader(SkipImage, nullptr);
  // Fills the `extras_json_string` that `ExtrasOf` parses; without it all extras would seem empty.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&document_, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()),
                                   static_cast<unsigned>(glb.size()))) {
    throw std::runtime_error(error);
  }
}

template <typename F>
void GltfFile::ForEachElement(const tinygltf::Accessor& accessor, F visit) const {
  // Must come before the unchecked `bufferViews` index below, because it refuses an accessor with
  // no view or a wrong one.
  const auto bytes = ViewBytes(accessor.bufferView);
  const int component_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  // Four components is the most that the `Vec4` in `Vectors` can hold.
  Require(component_size > 0 && components > 0 && components <= 4, "an accessor has an unsupported type");
  const auto size = static_cast<std::size_t>(component_size * components);
  // A stride of 0 means tightly packed: three floats then advance by 12 bytes, while an
  // interleaved stride of 32 stays 32.
  const std::size_t stride = std::max(document_.bufferViews[accessor.bufferView].byteStride, size);
  for (std::size_t i = 0, at = accessor.byteOffset; i < accessor.count; ++i, at += stride) {
    // The first test keeps the subtraction from wrapping. In a view of 24 bytes, elements of 12
    // pass at 0 and 12, and one at 24 throws because no bytes are left. A false `count` therefore
    // ends at the first element outside.
    Require(at <= bytes.size() && size <= bytes.size() - at, "an accessor reaches past its buffer view");
    visit(&bytes[at]);
  }
}

std::vector<Vec4> GltfFile::Vectors(int accessor, Vec4 fill) const {
  const tinygltf::Accessor& source = document_.accessors.at(accessor);
  const int components = tinygltf::GetNumComponentsInType(source.type);
  std::vector<Vec4> vectors;
  ForEachElement(source, [&](const unsigned char* element) {
    Vec4& vector = vectors.emplace_back(fill);
    for (int i = 0; i < components; ++i) {
      vector[i] = ReadComponent(element, source.componentType, i);
      // A NaN would also slip through later checks such as the one for sorted key times, since
      // every comparison with it is false.
      Require(std::isfinite(vector[i]), "a number is not finite");
    }
  });
  return vectors;
}

// Says nothing about the number of vertices; `ReadPart` makes that check.
std::vector<std::uint32_t> GltfFile::Indices(int accessor) const {
  const tinygltf::Accessor& source = document_.accessors.at(accessor);
  std::vector<std::uint32_t> indices;
  ForEachElement(source, [&](const unsigned char* at) { indices.push_back(ReadIndex(at, source.componentType)); });
  return indices;
}

// The span points into the parsed document, so it must not outlive this object.
std::span<const unsigned char> GltfFile::ViewBytes(int buffer_view) const {
  const tinygltf::BufferView& view = document_.bufferViews.at(buffer_view);
  const std::span buffer(document_.buffers.at(view.buffer).data);
  Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "a buffer view reaches past its buffer");
  return buffer.subspan(view.byteOffset, view.byteLength);
}

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

// Numbers after the fourth are ignored, and an empty list returns `fill` whole. That is how an
// absent scale becomes 1 and an absent translation 0.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fill) {
  for (int i = 0; i < std::min<int>(std::ssize(numbers), 4); ++i) fill[i] = static_cast<float>(numbers[i]);
  return fill;
}

}  // namespace cd

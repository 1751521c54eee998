// Shader programs and streamed vertices. Both need a live context: keep them in a class reached by `Gpu::Get`.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace cd {

class Shader {
 public:
  /// GLSL ES 3.00 without the version and precision lines. Throws `std::runtime_error` with the compiler's log.
  Shader(std::string_view vertex, std::string_view fragment);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;
  /// These set a uniform of the shader in use.
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const;
  void Set(const char* name, std::span<const Vec4> values) const;

 private:
  unsigned program_;
};

/// One input of a vertex shader; its place in the layout is its `location`.
struct VertexAttribute {
  enum class Type { Float, UnitByte };

  int components;
  std::size_t offset;
  Type type = Type::Float;
};

/// Draws vertices that are built anew for each frame.
class VertexStream {
 public:
  VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> layout);
  ~VertexStream();
  VertexStream(const VertexStream&) = delete;
  VertexStream& operator=(const VertexStream&) = delete;

  /// Draws each three vertices as a triangle, with the shader in use.
  template <typename Vertices>
  void DrawTriangles(const Vertices& vertices) {
    Draw(std::as_bytes(std::span(vertices)));
  }

 private:
  void Draw(std::span<const std::byte> bytes) const;

  std::size_t stride_;
  unsigned array_ = 0;
  unsigned buffer_ = 0;
};

}  // namespace cd

/*
 * Wraps GLSL programs and a vertex buffer that is refilled at each draw. A Shader compiles and
 * links both stages in its constructor, and a VertexStream records its layout once, in a vertex
 * array. To draw, call Use, then Set, then DrawTriangles, since uniforms and draws go to whichever
 * program is current.
 */
#include "engine/render/shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace cd {
namespace {

// GLSL wants `#version` before anything else, so this goes in front of each body.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei kLogSize = 2048;

void Attach(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This just marks the shader: being attached, it lives until the program goes, and its status
  // and log can still be read below.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, kLogSize> log{};
  glGetShaderInfoLog(shader, kLogSize, nullptr, log.data());
  throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment) : program_(glCreateProgram()) {
  Attach(program_, GL_VERTEX_SHADER, vertex);
  Attach(program_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program_);

  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, kLogSize> log{};
  glGetProgramInfoLog(program_, kLogSize, nullptr, log.data());
  throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

// A name the linked program does not use gives location -1, which OpenGL ignores without an error.
void Shader::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(program_, name), value); }

void Shader::Set(const char* name, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(program_, name), 1, &value.x);
}

void Shader::Set(const char* name, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(program_, name), 1, &value.x);
}

void Shader::Set(const char* name, Vec4 value) const { Set(name, std::span(&value, 1)); }

void Shader::Set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(program_, name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const Vec4> values) const {
  // `front` of an empty span is undefined, so this must come first.
  if (values.empty()) return;
  glUniform4fv(glGetUniformLocation(program_, name), static_cast<GLsizei>(values.size()), &values.front().x);
}

VertexStream::VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> layout) : stride_(stride) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  GLuint location = 0;
  for (const VertexAttribute& attribute : layout) {
    // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0.
    const bool bytes = attribute.type == VertexAttribute::Type::UnitByte;
    glEnableVertexAttribArray(location);
    // The vertex array remembers the buffer bound at this call, so both must be bound before the
    // loop.
    glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

VertexStream::~VertexStream() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &array_);
}

void VertexStream::Draw(std::span<const std::byte> bytes) const {
  if (bytes.empty()) return;
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Giving the buffer new storage spares the driver from waiting for earlier draws that still read
  // the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
  // A stride of 20 and 120 bytes make 6 vertices, two triangles.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(bytes.size() / stride_));
}

}  // namespace cd

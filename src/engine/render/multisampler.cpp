#include "engine/render/multisampler.h"

#include <array>
#include <limits>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>

namespace cd {
namespace {

constexpr GLsizei kSamples = 4;
/// With this a software renderer smooths the whole design area from four cores up, and still keeps 30 frames a second.
constexpr int kPixelsPerCore = 140'000;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 a_position;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); }
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D u_picture;
out vec4 o_color;
void main() { o_color = texelFetch(u_picture, ivec2(gl_FragCoord.xy), 0); }
)";

constexpr std::array<Vec2, 3> kCoveringTriangle{{{-1, -1}, {-1, 3}, {3, -1}}};

int AffordablePixels() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer.contains("llvmpipe")) return std::numeric_limits<int>::max();
  return static_cast<int>(std::thread::hardware_concurrency()) * kPixelsPerCore;
}

void Attach(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Multisampler::Multisampler()
    : shader_(kVertexShader, kFragmentShader), stream_(sizeof(Vec2), {{2, 0}}), affordable_pixels_(AffordablePixels()) {
  glGenFramebuffers(1, &sampled_frame_);
  glGenRenderbuffers(1, &sampled_color_);
  glGenRenderbuffers(1, &sampled_depth_);
  glGenFramebuffers(1, &resolved_frame_);
  glGenTextures(1, &resolved_color_);
}

Multisampler::~Multisampler() {
  glDeleteTextures(1, &resolved_color_);
  glDeleteFramebuffers(1, &resolved_frame_);
  glDeleteRenderbuffers(1, &sampled_depth_);
  glDeleteRenderbuffers(1, &sampled_color_);
  glDeleteFramebuffers(1, &sampled_frame_);
}

bool Multisampler::Begin(PixelRect area) {
  if (area.width * area.height > affordable_pixels_) return false;
  const glm::ivec2 needed = glm::max(size_, {area.x + area.width, area.y + area.height});
  if (needed != size_) Resize(needed);
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_frame_);
  return true;
}

void Multisampler::End(Gpu& gpu, PixelRect area, Blend blend) {
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_frame_);
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gpu.SetDepth(Depth::Off);
  gpu.SetCull(Cull::None);
  gpu.SetBlend(blend);
  glBindTexture(GL_TEXTURE_2D, resolved_color_);
  shader_.Use();
  stream_.DrawTriangles(kCoveringTriangle);
}

void Multisampler::Resize(glm::ivec2 size) {
  size_ = size;
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_frame_);
  Attach(sampled_color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
  Attach(sampled_depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);

  glBindTexture(GL_TEXTURE_2D, resolved_color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_frame_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_color_, 0);
}

}  // namespace cd

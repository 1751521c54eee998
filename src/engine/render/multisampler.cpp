/*
 * Draws a view into a four-sample target and merges the samples for the window. `Begin` binds a
 * target, the caller draws, and `End` either copies the result straight to the window or merges it
 * into a texture and blends that over. Both calls must get the same area and blend, since these
 * choose the route. Areas keep their window coordinates inside the targets, which grow but never
 * shrink.
 */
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

// The texture shares the window's coordinates, so pixel (10, 20) reads texel (10, 20), without
// filtering.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D u_picture;
out vec4 o_color;
void main() { o_color = texelFetch(u_picture, ivec2(gl_FragCoord.xy), 0); }
)";

// Reaches past the clip square, whose corner (1, 1) lies just on the long edge. One triangle
// covers everything without a diagonal seam.
constexpr std::array<Vec2, 3> kCoveringTriangle{{{-1, -1}, {-1, 3}, {3, -1}}};

// Only llvmpipe gets a limit: 8 cores allow 1,120,000 pixels. Where the number of cores is
// unknown, the count may be 0, and `Begin` then refuses any area that is not empty.
int AffordablePixels() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer.contains("llvmpipe")) return std::numeric_limits<int>::max();
  return static_cast<int>(std::thread::hardware_concurrency()) * kPixelsPerCore;
}

/// From the framebuffer being read to `frame`, where 0 is the window.
void MergeSamples(PixelRect area, GLuint frame) {
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
  // Merging samples requires the same rectangle on both sides, which is why the targets keep
  // window coordinates.
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the window bound for whatever is drawn next, including the triangle in `End`.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

/// A multisampled framebuffer that grows as needed.
class Multisampler::Target {
 public:
  // Creates names only; storage comes with the first `Bind`, as the size starts at zero.
  explicit Target(GLenum format) : format_(format) {
    glGenFramebuffers(1, &frame_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }

  ~Target() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &frame_);
  }

  glm::ivec2 size() const { return size_; }

  /// True when it had to grow.
  bool Bind(glm::ivec2 needed) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    if (needed.x <= size_.x && needed.y <= size_.y) return false;
    // Each side grows by itself: 800x600 followed by 600x900 gives 800x900, so two views taking
    // turns do not reallocate every time. Growing discards the old picture.
    size_ = glm::max(size_, needed);
    Attach(color_, format_, GL_COLOR_ATTACHMENT0);
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    return true;
  }

 private:
  void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth need the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  GLenum format_;
  glm::ivec2 size_{0};
  GLuint frame_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

Multisampler::Multisampler()
    : shader_(kVertexShader, kFragmentShader),
      stream_(sizeof(Vec2), {{2, 0}}),
      affordable_pixels_(AffordablePixels()),
      opaque_(std::make_unique<Target>(GL_RGB8)),
      layered_(std::make_unique<Target>(GL_RGBA8)) {
  glGenFramebuffers(1, &merged_frame_);
  glGenTextures(1, &merged_color_);
  // Trying it on an empty area is the only way to learn whether the formats match.
  opaque_->Bind({1, 1});
  MergeSamples({}, 0);
  // Reading the error also clears it, so a failed trial does not turn up in a later check.
  window_matches_ = glGetError() == GL_NO_ERROR;
}

Multisampler::~Multisampler() {
  glDeleteTextures(1, &merged_color_);
  glDeleteFramebuffers(1, &merged_frame_);
}

bool Multisampler::Begin(PixelRect area, Blend blend) {
  // Refuses before anything is bound, so the caller can go on drawing to the window.
  if (area.width * area.height > affordable_pixels_) return false;
  // Measured from the window's corner: an area at x = 100 that is 500 wide needs a width of 600.
  const glm::ivec2 needed(area.x + area.width, area.y + area.height);
  if (GoesStraightToWindow(blend)) {
    opaque_->Bind(needed);
  } else if (layered_->Bind(needed)) {
    const glm::ivec2 size = layered_->size();
    glBindTexture(GL_TEXTURE_2D, merged_color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, merged_frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, merged_color_, 0);
    // Setting up the merging framebuffer took over the binding. The target is large enough by now,
    // so this call just binds it.
    layered_->Bind(needed);
  }
  return true;
}

void Multisampler::End(Gpu& gpu, PixelRect area, Blend blend) {
  if (GoesStraightToWindow(blend)) return MergeSamples(area, 0);
  // This has to come before the triangle, which samples the merged texture and lands in the window
  // that the merge leaves bound.
  MergeSamples(area, merged_frame_);
  gpu.SetDepth(Depth::Off);
  gpu.SetCull(Cull::None);
  gpu.SetBlend(blend);
  glBindTexture(GL_TEXTURE_2D, merged_color_);
  shader_.Use();
  stream_.DrawTriangles(kCoveringTriangle);
}

}  // namespace cd

/*
 * Sets the state of one OpenGL ES context and tracks the names created in it. A `GpuObject`
 * creates its name on demand in `Ensure`; when it goes, it only lists the name in the context's
 * `Garbage`, and `CollectGarbage` deletes it later.
 */
#include "engine/render/gpu.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace cd {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Its address also identifies the context: objects hold it weakly, so once the `Gpu` is gone they
// release nothing.
struct Gpu::Garbage {
  std::vector<GLuint> textures;
  std::vector<GLuint> buffers;
};

// Rectangles that do not meet give a size of 0, never a negative one.
PixelRect Intersect(PixelRect a, PixelRect b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

Gpu::Gpu() : garbage_(std::make_shared<Garbage>()), white_(Texture::FromPixels(1, 1, {255, 255, 255, 255})) {
  // Rows of pixels are tightly packed; OpenGL's default expects each to start at a multiple of 4
  // bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Lets a surface be drawn again at the depth it has already written.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // The world is left-handed, so a triangle that faces the viewer runs clockwise.
  glFrontFace(GL_CW);
}

Gpu::~Gpu() = default;

void Gpu::SetViewport(PixelRect rect) { glViewport(rect.x, rect.y, rect.width, rect.height); }

void Gpu::SetClip(PixelRect rect) {
  clip_ = rect;
  glEnable(GL_SCISSOR_TEST);
  // OpenGL rejects negative sizes.
  glScissor(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
}

void Gpu::SetBlend(Blend blend) { Switch(GL_BLEND, blend == Blend::Over); }

void Gpu::SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthMask(depth == Depth::TestAndWrite);
}

void Gpu::SetColorWrite(bool on) { glColorMask(on, on, on, on); }

void Gpu::SetCull(Cull cull) {
  Switch(GL_CULL_FACE, cull != Cull::None);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Gpu::Bind(const Texture* texture) { (texture ? texture : white_.get())->Bind(*this); }

void Gpu::ClearColor(Vec4 color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth() {
  // A clear obeys the depth mask, which stays on afterwards until the next `SetDepth`.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// The list is emptied in place, because a new one would look like another context to `Ensure`.
void Gpu::CollectGarbage() {
  glDeleteTextures(static_cast<GLsizei>(garbage_->textures.size()), garbage_->textures.data());
  glDeleteBuffers(static_cast<GLsizei>(garbage_->buffers.size()), garbage_->buffers.data());
  *garbage_ = {};
}

GpuObject::~GpuObject() { Release(); }

bool GpuObject::Ensure(Gpu& gpu, Kind kind) {
  if (garbage_.lock() == gpu.garbage_) return false;
  // Must precede the two assignments, as it uses the old context and kind.
  Release();
  garbage_ = gpu.garbage_;
  kind_ = kind;
  kind == Kind::Texture ? glGenTextures(1, &name_) : glGenBuffers(1, &name_);
  return true;
}

void GpuObject::Release() {
  if (const auto garbage = garbage_.lock()) {
    (kind_ == Kind::Texture ? garbage->textures : garbage->buffers).push_back(name_);
  }
}

}  // namespace cd

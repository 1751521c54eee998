// The thin layer over one OpenGL ES context: its state, and the things that live and die with it.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace cd {

class Texture;

/// A rectangle of the window in its own pixels, from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Intersect(PixelRect a, PixelRect b);

/// Every shader writes premultiplied alpha, so one that writes alpha 0 under `Blend::Over` adds its colour.
enum class Blend { Opaque, Over };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { None, Back, Front };

class Gpu {
 public:
  /// The context must be current from here to the end of the destructor.
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// This context's one `T`, made at first use: the place for whatever holds a `Shader` or a `VertexArray`.
  template <typename T>
  T& Get() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  void SetViewport(PixelRect rect);
  /// Nothing is drawn or cleared outside `rect`.
  void SetClip(PixelRect rect);
  PixelRect clip() const { return clip_; }
  void SetBlend(Blend blend);
  void SetDepth(Depth depth);
  /// Off, a draw only marks the depth of what it covers.
  void SetColorWrite(bool on);
  void SetCull(Cull cull);
  /// Null binds plain white.
  void Bind(const Texture* texture);
  void ClearColor(Vec4 color);
  void ClearDepth();

  /// Deletes the objects whose owners have gone since the last call.
  void CollectGarbage();

 private:
  friend class GpuObject;
  struct Garbage;

  std::shared_ptr<Garbage> garbage_;
  std::shared_ptr<Texture> white_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  PixelRect clip_;
};

/// A texture or buffer name held by an asset, which may outlive the context or be drawn by a later one.
class GpuObject {
 public:
  enum class Kind { Texture, Buffer };

  GpuObject() = default;
  ~GpuObject();
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;

  /// Makes sure that the name exists in `gpu`. True when it is new and has to be filled.
  bool Ensure(Gpu& gpu, Kind kind);
  unsigned name() const { return name_; }

 private:
  void Release();

  std::weak_ptr<Gpu::Garbage> garbage_;
  Kind kind_ = Kind::Texture;
  unsigned name_ = 0;
};

}  // namespace cd

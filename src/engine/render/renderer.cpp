/*
 * Draws a frame in a fixed order: animations are posed, the whole window is cleared to black, then
 * the passes draw inside the letterboxed area.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/window.h"

namespace cd {

void Renderer::AddPass(RenderPass& pass) { passes_.push_back(&pass); }

void Renderer::RemovePass(RenderPass& pass) { std::erase(passes_, &pass); }

void Renderer::Draw(Window& window) {
  drawing_ = true;
  for (Animated* animated : engine_.Get<Roster<Animated>>().members()) animated->Pose();

  Gpu& gpu = window.gpu();
  gpu.CollectGarbage();
  const glm::ivec2 size = window.size();
  gpu.SetClip({0, 0, size.x, size.y});
  gpu.ClearColor({0.0f, 0.0f, 0.0f, 1.0f});

  const PixelRect area = Letterbox(size);
  // With no area to draw in, the frame stays black and `pixel_scale_` keeps its last value.
  if (area.empty()) return;
  pixel_scale_ = static_cast<float>(area.height) / Window::kDesignSize.y;
  const DrawContext context{gpu, area, pixel_scale_};
  std::vector<RenderPass*> ordered = passes_;
  // This sort is not stable, so the place in `passes_` settles ties: depths 0, 1, 0 draw first,
  // third, second.
  std::ranges::sort(ordered, {}, [this](RenderPass* pass) {
    return std::pair(pass->pass_depth(), std::ranges::find(passes_, pass));
  });
  for (RenderPass* pass : ordered) {
    context.ResetState();
    pass->Draw(context);
  }
}

bool Renderer::SaveScreenshot(Window& window, const std::filesystem::path& file) {
  Draw(window);
  return window.Capture().SavePng(file);
}

}  // namespace cd

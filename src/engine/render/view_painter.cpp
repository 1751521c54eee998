/*
 * Paints one view in passes: Gather culls and files every mesh part under solid, faded or
 * translucent, Sort orders the lists, and PaintGathered draws them with the depth and blend state
 * each needs. The lists are members that are refilled for each view, so nothing carries over
 * between views but their capacity.
 */
#include "engine/render/view_painter.h"

#include <algorithm>
#include <tuple>

namespace cd {
namespace {

Mat4 FacingCamera(const View& view, Mat4 world) {
  // Keeps the position and the length of each axis but takes the camera's directions. A negative
  // scale is lost here, so a billboard does not come out mirrored.
  for (int axis = 0; axis < 3; ++axis) world[axis] = Vec4(view.axes[axis] * glm::length(Vec3(world[axis])), 0.0f);
  return world;
}

}  // namespace

void ViewPainter::Paint(Gpu& gpu, const View& view) {
  // Must come first, since the choice to multisample depends on which lists are filled.
  Gather(view);
  const std::optional<Color>& backdrop = view.camera.clear_color;
  const Blend blend = backdrop ? Blend::Opaque : Blend::Over;
  // Particles and translucent things have soft edges of their own.
  const bool smoothed = (!solid_.empty() || !faded_.empty()) && multisampler_.Begin(gpu.clip(), blend);
  // Without a clear colour, a smoothed view starts from transparent black and is blended over what
  // is already there. Unsmoothed, it draws straight onto that and must not clear it.
  if (backdrop || smoothed) gpu.ClearColor(backdrop ? view.Tone(ToVec4(*backdrop)) : Vec4(0.0f));
  PaintGathered(gpu, view);
  if (smoothed) multisampler_.End(gpu, gpu.clip(), blend);
}

void ViewPainter::PaintGathered(Gpu& gpu, const View& view) {
  if (solid_.empty() && faded_.empty() && translucent_.empty() && clouds_.empty()) return;
  Sort();

  gpu.ClearDepth();
  gpu.SetDepth(Depth::TestAndWrite);
  gpu.SetBlend(Blend::Opaque);
  meshes_.BeginView();
  meshes_.Paint(gpu, view, solid_);
  // A faded solid shows only its nearest surface, as a ghost of itself, so its depth is marked first.
  gpu.SetColorWrite(false);
  meshes_.Paint(gpu, view, faded_);
  gpu.SetColorWrite(true);

  // Depth is no longer written from here on, so what follows blends in the order it is drawn.
  gpu.SetDepth(Depth::Test);
  gpu.SetBlend(Blend::Over);
  meshes_.Paint(gpu, view, faded_);
  PaintTranslucent(gpu, view);
}

void ViewPainter::Gather(const View& view) {
  solid_.clear();
  faded_.clear();
  translucent_.clear();
  clouds_.clear();
  Engine& engine = view.camera.engine();
  for (const MeshRenderer* renderer : engine.Get<Roster<MeshRenderer>>().members()) {
    if (view.SeesLayer(renderer->node().layer) && renderer->mesh) GatherMesh(view, *renderer);
  }
  for (ParticleSystem* system : engine.Get<Roster<ParticleSystem>>().members()) {
    if (view.SeesLayer(system->node().layer)) clouds_.push_back({system, view.DepthOf(system->node().position())});
  }
}

void ViewPainter::GatherMesh(const View& view, const MeshRenderer& renderer) {
  if (renderer.color.a <= 0.0f) return;
  const Mesh& mesh = *renderer.mesh;
  const Mat4& placed = renderer.node().world_matrix();
  const Mat4 world = renderer.billboard ? FacingCamera(view, placed) : placed;
  const Vec3 center(world * Vec4(mesh.center(), 1.0f));
  // With absolute axes, the product is the half size of the upright box around the turned one: a
  // half size of (2, 1, 1) turned 90 degrees about z gives (1, 2, 1).
  const glm::mat3 reach(glm::abs(Vec3(world[0])), glm::abs(Vec3(world[1])), glm::abs(Vec3(world[2])));
  if (!view.SeesBox(center, reach * mesh.half_size())) return;

  // Transposing first makes the three columns that are kept the world matrix's top three rows; the
  // dropped row is 0, 0, 0, 1 for any affine placement.
  const MeshInstance instance{glm::mat3x4(glm::transpose(world)), ToVec4(renderer.color)};
  // A scale that flips an odd number of axes reverses the winding of the triangles.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  for (std::size_t part = 0; part < mesh.parts().size(); ++part) {
    const Material& material = mesh.parts()[part].material;
    const Texture* texture = (renderer.texture ? renderer.texture : material.texture).get();
    // The renderer's alpha moves only solid parts to `faded_`; a translucent part stays
    // translucent even at alpha 1. All parts share the depth of the mesh's centre.
    const bool solid = material.mode == Material::Mode::Solid;
    (solid ? renderer.color.a < 1.0f ? faded_ : solid_ : translucent_)
        .push_back({{&mesh, part, texture, mirrored}, &renderer, view.DepthOf(center), instance});
  }
}

void ViewPainter::Sort() {
  std::ranges::sort(solid_, {}, &MeshDraw::batch);
  std::ranges::sort(faded_, {}, &MeshDraw::batch);
  std::ranges::sort(translucent_, {}, [](const MeshDraw& draw) {
    // Order decides first, then the farther mesh goes first: at equal order, depth 5 is drawn
    // before depth 3. The part index settles ties within a mesh.
    return std::tuple(draw.renderer->order, -draw.depth, draw.batch.part);
  });
  std::ranges::sort(clouds_, std::greater(), &Cloud::depth);
}

// Needs the ascending order that Sort leaves: orders -1, 0, 0, 2 split just before the 2.
void ViewPainter::PaintTranslucent(Gpu& gpu, const View& view) {
  // Particles have order 0, and are drawn over meshes of that order: glows belong above shadows and markers.
  const auto above = std::ranges::find_if(translucent_, [](const MeshDraw& draw) { return draw.renderer->order > 0; });
  meshes_.Paint(gpu, view, {translucent_.begin(), above});
  for (const Cloud& cloud : clouds_) particles_.Add(view, *cloud.system);
  particles_.Flush(gpu, view);
  meshes_.Paint(gpu, view, {above, translucent_.end()});
}

}  // namespace cd

/*
 * Draws a list of meshes with instancing. `Paint` streams all instance records at once, splits the
 * list into runs of equal batches, and for each run sets the attribute pointers, then draws the
 * surface and, where the material asks for it, an outline. Only neighbours merge, so the order of
 * the list decides how many calls are made. `BeginView` has to come before painting with a
 * different view, because a shader variant receives the view's uniforms once and then keeps them.
 */
#include "engine/render/mesh_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/mesh_shader.h"

namespace cd {
namespace {

// These match the locations declared in the vertex shader. The three matrix rows take 4 to 6 and
// the tint takes 7, so the count is 8.
enum Location : GLuint { kPosition, kNormal, kUv, kColor, kFirstOfInstance, kLocationCount = kFirstOfInstance + 4 };

/// Multiplies the surface's own colour, which is softer than black.
constexpr Vec4 kOutlineTint(0.26f, 0.19f, 0.28f, 1.0f);

const MeshPart& PartOf(const MeshDraw& draw) { return draw.batch.mesh->parts()[draw.batch.part]; }

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Replaces the whole content and leaves `buffer` bound to GL_ARRAY_BUFFER, which the attribute
// pointers set afterwards rely on.
template <typename T>
void Stream(GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void SetViewUniforms(const Shader& shader, const View& view) {
  const Camera& camera = view.camera;
  shader.Set("u_view_projection", view.view_projection);
  shader.Set("u_eye", view.eye);
  shader.Set("u_ambient", Vec3(ToVec4(camera.ambient)));
  shader.Set("u_light_places", view.light_places);
  shader.Set("u_light_colors", view.light_colors);
  shader.Set("u_light_count", static_cast<float>(view.light_places.size()));
  shader.Set("u_fog_color", camera.fog ? Vec3(ToVec4(camera.fog->color)) : Vec3());
  // Fog from 10 to 30 becomes (10, 0.05), so a vertex 20 away gets (20 - 10) * 0.05 = 0.5. Two
  // zeros give no fog at any distance.
  shader.Set("u_fog", camera.fog ? Vec2(camera.fog->start, 1.0f / (camera.fog->end - camera.fog->start)) : Vec2());
  shader.Set("u_monotone", camera.monotone ? 1.0f : 0.0f);
}

}  // namespace

// Needs a current GL context. The vertex array remembers which attributes are enabled and their
// divisors, so this is set once, while the pointers change with each run.
MeshPainter::MeshPainter() {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &instance_buffer_);
  glGenBuffers(1, &morph_buffer_);
  glBindVertexArray(array_);
  for (GLuint location = 0; location < kLocationCount; ++location) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 advances the attribute once per instance, 0 once per vertex.
    glVertexAttribDivisor(location, location >= kFirstOfInstance ? 1 : 0);
  }
}

MeshPainter::~MeshPainter() {
  glDeleteBuffers(1, &morph_buffer_);
  glDeleteBuffers(1, &instance_buffer_);
  glDeleteVertexArrays(1, &array_);
}

void MeshPainter::BeginView() {
  // The compiled shaders stay; each merely gets the uniforms again when it is next used.
  for (Variant& variant : variants_ | std::views::join) variant.knows_view = false;
}

void MeshPainter::Paint(Gpu& gpu, const View& view, std::span<const MeshDraw> draws) {
  if (draws.empty()) return;
  instances_.clear();
  for (const MeshDraw& draw : draws) instances_.push_back(draw.instance);
  glBindVertexArray(array_);
  Stream(instance_buffer_, instances_);

  for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
    // Each face has weights of its own, so meshes with blend shapes are drawn one by one.
    const bool shared = PartOf(draws[first]).shapes.empty();
    // Without blend shapes, batches A, A, B make the runs 0 to 2 and 2 to 3. A run holds at least
    // one draw, so the loop always advances.
    end = first + 1;
    while (shared && end < draws.size() && draws[end].batch == draws[first].batch) ++end;

    // A pointer captures the buffer bound at that moment, and `BindVertices` left a different one
    // bound in the previous run.
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    for (GLuint location = kFirstOfInstance; location < kLocationCount; ++location) {
      // The draw call starts at instance 0, so the run's start goes into the offset: for `first` =
      // 3 and location 5 it is 3 * 64 + 16 = 208 bytes.
      glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            BufferOffset(first * sizeof(MeshInstance) + (location - kFirstOfInstance) * sizeof(Vec4)));
    }
    BindVertices(gpu, draws[first]);
    PaintBatch(gpu, view, draws[first], static_cast<int>(end - first));
  }
}

// Compiles the variant on first use, makes it current, and sends the view's uniforms if it has not
// had them since `BeginView`. The per-draw uniforms are left to `PaintBatch`.
const Shader& MeshPainter::UseShader(const View& view, bool lit, bool textured) {
  Variant& variant = variants_[lit][textured];
  if (!variant.shader) {
    const std::string switches = fmt::format("#define LIT {:d}\n#define TEXTURED {:d}\n", lit, textured);
    variant.shader.emplace(switches + std::string(kMeshVertexShader), switches + std::string(kMeshFragmentShader));
  }
  variant.shader->Use();
  if (!std::exchange(variant.knows_view, true)) SetViewUniforms(*variant.shader, view);
  return *variant.shader;
}

void MeshPainter::BindVertices(Gpu& gpu, const MeshDraw& draw) {
  // This comes first because it binds the mesh's own vertices; a morphed copy streamed below takes
  // their place as the buffer that the pointers capture.
  draw.batch.mesh->Bind(gpu, draw.batch.part);
  const MeshPart& part = PartOf(draw);
  morphed_.clear();
  for (std::size_t shape = 0; shape < part.shapes.size(); ++shape) {
    const float share = draw.renderer->ShapeShare(shape);
    if (share == 0.0f) continue;
    // The copy is made at the first shape with a share above zero, and later shapes add to it. A
    // face at rest thus costs no copy and no upload. Normals keep their unmorphed direction.
    if (morphed_.empty()) morphed_ = part.vertices;
    for (std::size_t i = 0; i < morphed_.size(); ++i) morphed_[i].position += part.shapes[shape][i] * share;
  }
  if (!morphed_.empty()) Stream(morph_buffer_, morphed_);

  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, normal)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
}

// Draws `count` instances from the pointers and index buffer that `Paint` has just set up. `first`
// speaks for the whole run, since its neighbours share mesh part, texture and mirroring.
void MeshPainter::PaintBatch(Gpu& gpu, const View& view, const MeshDraw& first, int count) {
  const MeshPart& part = PartOf(first);
  const Material& material = part.material;
  const auto draw = [&](const Shader& shader, Vec4 color, Vec3 emissive, float outline, Cull cull) {
    const bool additive = material.mode == Material::Mode::Additive;
    shader.Set("u_color", color);
    shader.Set("u_emissive", emissive);
    // The two flags become 1 or 0, in the order that the shader unpacks.
    shader.Set("u_surface", Vec4(material.rim, outline, !additive, material.double_sided));
    gpu.SetCull(cull);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indices.size()), GL_UNSIGNED_INT, nullptr, count);
  };

  const bool mirrored = first.batch.mirrored;
  if (first.batch.texture) first.batch.texture->Bind(gpu);
  // Mirroring reverses the winding on screen, so the opposite side has to be culled.
  draw(UseShader(view, material.lit, first.batch.texture != nullptr), ToVec4(material.color), material.emissive, 0.0f,
       material.double_sided ? Cull::None : (mirrored ? Cull::Front : Cull::Back));

  // An outline is the inside of a slightly larger copy, which would show through anything translucent. A faded solid
  // has its nearest surface marked first, which hides all of that copy but its rim.
  if (material.outline <= 0.0f || material.mode != Material::Mode::Solid) return;
  // Culling is the reverse of the surface's, which leaves the far side of the enlarged copy. It is
  // unlit and untextured, so its colour comes from the vertex, instance and material colours with
  // the tint.
  draw(UseShader(view, false, false), ToVec4(material.color) * kOutlineTint, {}, material.outline,
       mirrored ? Cull::Back : Cull::Front);
}

}  // namespace cd

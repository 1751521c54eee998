/*
 * Collects particles as triangles in world space and draws them together. `Add` skips particles
 * out of view, then orients, rolls and colours the rest, and may run for several systems; `Flush`
 * uploads the corners, draws them and empties the list. Both need the same view, since the corners
 * are already turned towards it. Opacity is multiplied into the colours, which lets additive and
 * ordinary particles share one call.
 */
#include "engine/render/particle_painter.h"

#include <array>

namespace cd {
namespace {

// The colour is flat because all corners of a particle carry the same one.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
flat out vec4 v_color;

void main() {
  gl_Position = u_view_projection * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 o_color;

void main() { o_color = v_color * texture(u_atlas, v_uv).r; }
)";

constexpr std::array<Vec2, 6> kQuad{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

struct QuadAxes {
  Vec3 right;
  Vec3 up;
};

// Gives the directions of a quad's width and height before the particle's own roll. Cases that
// break out of the switch use the camera's axes.
QuadAxes AxesOf(const View& view, const ParticleSystem& system, const Particle& particle) {
  constexpr float kStill = 1e-4f;
  switch (system.emitter().facing) {
    case Emitter::Facing::Camera: break;
    case Emitter::Facing::Ground: {
      const Quat rotation = system.node().rotation();
      return {rotation * Vec3(1, 0, 0), rotation * Vec3(0, 0, 1)};
    }
    case Emitter::Facing::Upright: return {view.axes[0], Vec3(0, 1, 0)};
    case Emitter::Facing::Velocity: {
      const Vec3 right = glm::cross(particle.velocity, view.axes[2]);
      // A particle that hardly moves, or moves along the view axis, gives a cross product near
      // zero, which cannot be normalised. It faces the camera instead.
      if (glm::length(right) < kStill) break;
      // `up` is the direction of travel as it appears on screen, so stretching lengthens the quad
      // along its path.
      return {glm::normalize(right), glm::normalize(glm::cross(view.axes[2], right))};
    }
  }
  return {view.axes[0], view.axes[1]};
}

}  // namespace

ParticlePainter::ParticlePainter()
    : shader_(kVertexShader, kFragmentShader),
      stream_(sizeof(Corner),
              {{3, offsetof(Corner, position)}, {2, offsetof(Corner, uv)}, {4, offsetof(Corner, color)}}) {}

void ParticlePainter::Add(const View& view, ParticleSystem& system) {
  const Emitter& emitter = system.emitter();
  for (const Particle& particle : system.WorldParticles()) {
    // Takes the longer side on all three axes, as roll and facing may turn it any way: size 2 and
    // stretch 3 give 6.
    if (!view.SeesBox(particle.position, Vec3(particle.size * std::max(emitter.stretch, 1.0f)))) continue;
    const auto [right, up] = AxesOf(view, system, particle);
    const float cosine = std::cos(glm::radians(particle.angle));
    const float sine = std::sin(glm::radians(particle.angle));
    // At 0 degrees `across` follows `right` and `down` opposes `up`; at 90 degrees they follow
    // `up` and `right`.
    const Vec3 across = (right * cosine + up * sine) * particle.size;
    const Vec3 down = (right * sine - up * cosine) * particle.size * emitter.stretch;
    // At opacity 0.5 the colour is halved, and alpha is 0.5 for an ordinary particle but 0 for an
    // additive one, which then hides nothing behind it.
    const Vec4 color = view.Tone(Vec4(Vec3(particle.color), !emitter.additive) * particle.color.a);
    // The same point, from 0 to 1, places the corner and picks its spot in the atlas cell.
    for (const Vec2 point : kQuad) {
      const Vec3 position = particle.position + across * (point.x - 0.5f) + down * (point.y - 0.5f);
      corners_.push_back({position, AtlasUv(emitter.shape, point), color});
    }
  }
}

void ParticlePainter::Flush(Gpu& gpu, const View& view) {
  if (corners_.empty()) return;
  // The atlas is made once, when there is first something to draw.
  if (!atlas_) atlas_ = MakeParticleAtlas();
  atlas_->Bind(gpu);
  // A quad on the ground can be seen from below, and a velocity quad can turn either way.
  gpu.SetCull(Cull::None);
  shader_.Use();
  shader_.Set("u_view_projection", view.view_projection);
  stream_.DrawTriangles(corners_);
  // Keeps the memory for the next view and stops these particles from being drawn again.
  corners_.clear();
}

}  // namespace cd

// The source of the mesh shader, in variants switched by LIT and TEXTURED.
#pragma once

#include <string_view>

namespace cd {

// Lights meshes in the vertex stage and leaves the fragment stage little but the texture. A vertex
// is pushed along its normal by the outline width, then multiplied from the left with `a_rows`,
// whose columns hold the rows of the world matrix. A light with w = 0 is a direction and one with
// w = 1 a position. Opacity is multiplied into the colour, and additive surfaces send an alpha of
// 0, so they add light without covering; their fog fades to black. An outline at opacity 0.2 is
// drawn at 0.5, and from 0.4 up it is opaque.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat3x4 a_rows;
layout(location = 7) in vec4 a_tint;

uniform mat4 u_view_projection;
uniform vec3 u_eye;
uniform vec3 u_ambient;
uniform vec4 u_light_places[4];
uniform vec4 u_light_colors[4];
uniform float u_light_count;
uniform vec3 u_fog_color;
uniform vec2 u_fog;  // Its start, and one over its depth.
uniform float u_monotone;

uniform vec4 u_color;
uniform vec3 u_emissive;
uniform vec4 u_surface;  // Rim, outline width, 0 when additive, 1 when double-sided.

centroid out vec4 v_color;
#if TEXTURED
out vec2 v_uv;
#endif

const float kWrap = 0.4;
// An outline fades this much more slowly than its surface: a see-through figure keeps its edge, and loses it only as it
// vanishes.
const float kOutlineHold = 2.5;
const vec3 kRimColor = vec3(0.85, 0.85, 1.0);

vec3 Shade(vec3 color, vec3 world, vec3 to_eye) {
  vec3 normal = normalize(vec4(a_normal, 0.0) * a_rows);
  float facing = dot(normal, to_eye);
  if (facing * u_surface.w < 0.0) normal = -normal;

  vec3 light = u_ambient * (0.92 + 0.14 * normal.y);
  for (int i = 0; i < int(u_light_count); ++i) {
    vec3 to_light = u_light_places[i].xyz - world * u_light_places[i].w;
    float squared = max(dot(to_light, to_light), 1e-6);
    float reach = max(1.0 - squared * u_light_colors[i].w, 0.0);
    float wrapped = (dot(normal, to_light) * inversesqrt(squared) + kWrap) / (1.0 + kWrap);
    light += u_light_colors[i].rgb * (max(wrapped, 0.0) * reach * reach);
  }
  float edge = 1.0 - abs(facing);
  return color * light + kRimColor * min(light + 0.2, 1.0) * (edge * edge * edge * u_surface.x);
}

void main() {
  vec3 world = vec4(a_position + a_normal * u_surface.y, 1.0) * a_rows;
  gl_Position = u_view_projection * vec4(world, 1.0);
  float range = distance(u_eye, world);

  vec4 color = a_color * a_tint * u_color;
  if (u_surface.y > 0.0) color.a = min(color.a * kOutlineHold, 1.0);
#if LIT
  color.rgb = Shade(color.rgb, world, (u_eye - world) / range);
#endif
  color.rgb = min(color.rgb + u_emissive, 1.0);
  color.rgb = mix(color.rgb, u_fog_color * u_surface.z, clamp((range - u_fog.x) * u_fog.y, 0.0, 1.0));
#if TEXTURED
  v_uv = a_uv;
#else
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), u_monotone);
#endif
  v_color = vec4(color.rgb, u_surface.z) * color.a;
}
)";

// Textured surfaces turn grey here because the texel has to be multiplied in first; the others are
// already grey when they leave the vertex stage. The grey weights sum to 1, so white stays white.
// The bias of -0.5 picks a slightly sharper mip level. `centroid` keeps the colour from being
// extrapolated past the triangle at multisampled edges.
inline constexpr std::string_view kMeshFragmentShader = R"(
centroid in vec4 v_color;
out vec4 o_color;
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
uniform float u_monotone;
#endif

void main() {
#if TEXTURED
  vec4 color = v_color * texture(u_texture, v_uv, -0.5);
  o_color = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), u_monotone), color.a);
#else
  o_color = v_color;
#endif
}
)";

}  // namespace cd

/*
 * Batches corners in drawing order and sends them to the GPU in Flush. The drawing calls pick a
 * shader and a texture with Use, then append quads or triangles; a change of mode, texture or clip
 * ends the current run. Transform and tint are applied as each corner is made, so changing them
 * later leaves batched shapes as they are. The batch and its letter atlas come from the Gpu, and a
 * full atlas forces an early Flush.
 */
#include "engine/ui/painter.h"

#include <numbers>

#include "engine/render/shader.h"
#include "engine/ui/glyph_atlas.h"

namespace cd {
namespace {

// In order round the rectangle, which the triangles 0 1 2 and 0 2 3 of AddQuad rely on.
constexpr std::array<Vec2, 4> kCorners = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

/// From this many square pixels on, the plain middle of a box is worth a draw of its own.
constexpr float kLargeMiddle = 20000;

/// A tag's colour takes this share of the text's own, since pure red cannot be read on a dark ground.
constexpr float kTagBlend = 0.3f;

// Points arrive already in clip space. The five inputs must match the stream in Batch: a_point
// carries position and uv, a_box offset and half size.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec4 a_point;
layout(location = 1) in vec4 a_box;
layout(location = 2) in vec4 a_edge;
layout(location = 3) in vec4 a_fill;
layout(location = 4) in vec4 a_border;
out vec2 uv;
out vec2 offset;
flat out vec2 half_size;
flat out vec4 edge;
out vec4 fill;
out vec4 border;
void main() {
  gl_Position = vec4(a_point.xy, 0.0, 1.0);
  uv = a_point.zw;
  offset = a_box.xy;
  half_size = a_box.zw;
  edge = a_edge;
  fill = a_fill;
  border = a_border;
})";

// Distance is negative inside the rounded outline and 0 on it: with half size (50, 20), radius 10
// and offset (50, 0), q is (10, -10) and the result 10 + 0 - 10 = 0. Inside turns it into
// coverage, one half on the outline, fading over the inverse of edge.z.
constexpr char kFragmentHead[] = R"(
uniform sampler2D picture;
in vec2 uv;
in vec2 offset;
flat in vec2 half_size;
flat in vec4 edge;
in vec4 fill;
in vec4 border;
out vec4 result;
float Distance() {
  vec2 q = abs(offset) - half_size + edge.x;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - edge.x;
}
float Inside(float d) { return smoothstep(0.0, 1.0, 0.5 - d * edge.z); }
)";

// The head goes in as an argument, since its own braces would be read as format fields; the
// doubled ones here come out as single.
Shader MakeShader(std::string_view body) {
  return {kVertexShader, fmt::format("{}void main() {{{}}}", kFragmentHead, body)};
}

// The box shader lays the border over the fill with `border + body * (1 - border.a)`, which holds
// only for premultiplied colours.
Vec4 Premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

}  // namespace

// The stream reads position with uv, and offset with half_size, as one group of four floats each,
// so these pairs must stay adjacent.
struct Painter::Corner {
  Vec2 position;
  Vec2 uv{0};
  Vec2 offset{0};  ///< From the shape's centre.
  Vec2 half_size{0};
  Vec4 edge{0};  ///< Radius, border width, sharpness, gloss.
  Vec4 fill;
  Vec4 border{0};
};

// The shaders are indexed by the value of Mode, so their order must follow that enum. Flush
// empties the corners and runs but keeps the atlas.
struct Painter::Batch {
  // By mode. The software renderer pays for every instruction, so pictures and letters get a shader of their own.
  std::array<Shader, 4> shaders = {MakeShader("result = fill * texture(picture, uv);"), MakeShader(R"(
        float d = Distance();
        float sheen = edge.w * step(0.0, offset.y) * (0.35 + 0.65 * offset.y / half_size.y);
        vec4 body = vec4(mix(fill.rgb, fill.aaa, sheen), fill.a);
        result = mix(border + body * (1.0 - border.a), body, Inside(d + edge.y)) * Inside(d);)"),
                                   MakeShader("result = fill * texture(picture, uv) * Inside(Distance());"),
                                   MakeShader("result = fill;")};
  VertexStream stream{sizeof(Corner),
                      {{4, offsetof(Corner, position)},
                       {4, offsetof(Corner, offset)},
                       {4, offsetof(Corner, edge)},
                       {4, offsetof(Corner, fill)},
                       {4, offsetof(Corner, border)}}};
  /// Corners that share a mode, a texture and a clip, drawn with one call.
  struct Run {
    Mode mode;
    const Texture* texture;
    PixelRect clip;
    // One past the run's last corner. The run starts where the one before it ended.
    std::size_t end;
  };

  std::vector<Corner> corners;
  std::vector<Run> runs;
  GlyphAtlas atlas;
};

Painter::Painter(const DrawContext& context, Fonts& fonts)
    : context_(context), fonts_(fonts), batch_(context.gpu.Get<Batch>()), pixel_clip_(context.gpu.clip()) {}

void Painter::DrawBox(const Bounds& bounds, const BoxStyle& style, Color color) {
  if (bounds.empty() || color.a <= 0) return;
  // The fade is centred on the outline, so a softness of twice the blur reaches one blur outwards.
  // The shadow takes the alpha of `color` but not its hue, and leaves out its large middle when
  // the fill's top colour has any alpha.
  if (style.shadow.a > 0) {
    const Vec2 drop(0, style.drop);
    AddShape({bounds.min - drop, bounds.max - drop}, {.top = style.shadow, .radius = style.radius + style.blur / 2},
             Color().WithAlpha(color.a), 2 * style.blur, style.top.a > 0);
  }
  if (style.top.a > 0 || style.bottom.a > 0 || style.border > 0)
    AddShape(bounds, style, color, 0, style.top.a == 0 && style.bottom.a == 0);
}

void Painter::AddShape(const Bounds& bounds, const BoxStyle& style, Color color, float softness, bool hollow) {
  // A plain rectangle needs no distance to its outline, so it gets the cheapest shader. That
  // shader ignores the softness, and 1 merely keeps AddPiece from dividing by zero.
  if (style.radius == 0 && style.border == 0 && style.gloss == 0 && softness == 0) {
    Use(Mode::Flat, nullptr);
    return AddPiece(bounds, bounds, style, color, 1);
  }
  // Even a hard edge fades over 1.5 pixels, which smooths it.
  softness = std::max(softness, 1.5f / context_.scale);
  // Half of the fade lies outside the outline and needs corners there to be drawn at all.
  const Bounds outer = bounds.Grown(softness / 2);
  // A rounded corner cuts less than a third of its radius into the box.
  const Bounds inner = bounds.Grown(-style.radius / 3 - style.border - softness);
  // A gloss varies across the middle, so such a box stays in one piece. So does one whose middle
  // is 160 by 120, as 19200 is below the limit.
  if (style.gloss > 0 || inner.empty() || inner.size().x * inner.size().y < kLargeMiddle) {
    Use(Mode::Shape, nullptr);
    return AddPiece(outer, bounds, style, color, softness);
  }

  // The middle lies clear of corners, border and fade, so the flat shader gives the same colour
  // there for less work.
  if (!hollow) {
    Use(Mode::Flat, nullptr);
    AddPiece(inner, bounds, style, color, softness);
  }
  Use(Mode::Shape, nullptr);
  // The eight pieces around the middle still need the outline's shader.
  const std::array cuts = {outer.min, inner.min, inner.max, outer.max};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1) continue;
      AddPiece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, bounds, style, color, softness);
    }
  }
}

// Colours and offsets are taken from the place in the whole box, not in the piece, so gradient and
// outline run on across the pieces.
void Painter::AddPiece(const Bounds& piece, const Bounds& bounds, const BoxStyle& style, Color color, float softness) {
  const Vec2 half_size = bounds.size() / 2.0f;
  std::array<Corner, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 point = glm::mix(piece.min, piece.max, kCorners[i]);
    // Runs from the top left, so a point at 75 in a box from 0 to 100 high has a way.y of 0.25.
    // The clamp serves corners that lie outside the box for the fade.
    const Vec2 way = glm::clamp(Vec2(point.x - bounds.min.x, bounds.max.y - point.y) / bounds.size(), 0.0f, 1.0f);
    Corner& corner = corners[i] =
        MakeCorner(point, Lerp(style.top, style.bottom, style.sideways ? way.x : way.y) * color);
    corner.offset = point - bounds.center();
    corner.half_size = half_size;
    corner.edge = {std::min({style.radius, half_size.x, half_size.y}), style.border, 1 / softness, style.gloss};
    if (style.border > 0)
      corner.border = Premultiplied(Lerp(style.border_top, style.border_bottom, way.y) * color * tint);
  }
  AddQuad(corners);
}

void Painter::DrawPicture(const Texture& picture, const Bounds& bounds, const Bounds& uv, Color color, float radius) {
  if (bounds.empty()) return;
  Use(radius > 0 ? Mode::RoundedPicture : Mode::Picture, &picture);
  const Vec2 half_size = bounds.size() / 2.0f;
  std::array<Corner, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 point = glm::mix(bounds.min, bounds.max, kCorners[i]);
    const Vec2 place = glm::mix(uv.min, uv.max, kCorners[i]);
    Corner& corner = corners[i] = MakeCorner(point, color);
    // `uv` counts up from the picture's bottom, the texture's rows down from its top.
    corner.uv = {place.x, 1 - place.y};
    corner.offset = point - bounds.center();
    corner.half_size = half_size;
    // The scale as sharpness makes the rounded edge fade over one pixel.
    corner.edge = {std::min({radius, half_size.x, half_size.y}), 0, context_.scale, 0};
  }
  AddQuad(corners);
}

// A fan of triangles around the centre, one for each eighth of a turn begun. The rectangle's
// corners fall on odd eighths, so no triangle cuts one off.
void Painter::DrawSector(const Texture& picture, const Bounds& bounds, float share, Color color) {
  Use(Mode::Picture, &picture);
  const auto corner_at = [&](Vec2 place) {
    Corner corner = MakeCorner(glm::mix(bounds.min, bounds.max, place), color);
    corner.uv = {place.x, 1 - place.y};
    return corner;
  };
  const auto on_rim = [&](float turn) {
    // The limit ends the last triangle at the share: 0.3 takes three, the last from 0.25 to 0.3.
    const float angle = 2 * std::numbers::pi_v<float> * std::min(turn, share);
    const Vec2 way(std::sin(angle), std::cos(angle));
    // Dividing by the longer part pushes the point from the circle out to the square: an eighth of
    // a turn gives (1, 1), the top right corner.
    return corner_at(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  constexpr float kEighth = 0.125f;
  for (int slice = 0; static_cast<float>(slice) * kEighth < share; ++slice) {
    const float turn = static_cast<float>(slice) * kEighth;
    batch_.corners.insert(batch_.corners.end(), {corner_at(Vec2(0.5f)), on_rim(turn), on_rim(turn + kEighth)});
  }
}

void Painter::DrawLetters(std::span<const PlacedLetter> letters, Vec2 top_left, const LetterStyle& style) {
  // Letters are rasterised at the height that they stand on the window, which a node scaled on the way up changes:
  // drawn from a larger raster they would be shrunk by the texture's filter, which smears them.
  const float shown = glm::length(Vec2(transform[1]));
  // A height of zero would be divided by below.
  if (shown <= 0) return;
  const float scale = context_.scale * shown;
  const int pixel_size = std::max(1, static_cast<int>(std::lround(style.size * scale)));
  // Only without rotation, skew or uneven scale does `pen * shown + origin` give the pen's place
  // on the screen, which the rounding below needs.
  const bool upright = transform[0][1] == 0 && transform[1][0] == 0 && transform[0][0] == shown;
  const Vec2 origin = UiToScreen(transform[3]);
  GlyphAtlas& atlas = batch_.atlas;

  for (const PlacedLetter& letter : letters) {
    const auto find = [&] { return atlas.Find(fonts_, style.font, letter.code, pixel_size, style.stroke * scale); };
    const GlyphAtlas::Entry* glyph = find();
    if (!glyph) {
      // Batched corners still point into the atlas's texture, so they must be drawn before Reset
      // replaces it.
      Flush();
      atlas.Reset();
      glyph = find();
    }
    // A second miss means that the letter does not fit even an empty atlas. A size of 0 is a
    // letter with no picture, such as a space.
    if (!glyph || glyph->size.x == 0) continue;

    Vec2 pen = top_left + Vec2(letter.pen.x, -letter.pen.y);
    // On whole pixels of the window a letter is as sharp as it was rasterised.
    if (upright) pen = (glm::round((pen * shown + origin) * context_.scale) / context_.scale - origin) / shown;
    const Color color = style.stroke == 0 && letter.color
                            ? Lerp(*letter.color, style.color, kTagBlend).WithAlpha(style.color.a)
                            : style.color;
    Use(Mode::Picture, &atlas.texture());
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 inside = kCorners[i] * Vec2(glyph->size);
      // The bearing and the glyph's size are in raster pixels, and the division by the scale
      // brings them back to the space of the pen. The lower corners take the foot tint, which
      // shades each letter downwards.
      corners[i] = MakeCorner(pen + (Vec2(glyph->bearing) + Vec2(inside.x, -inside.y)) / scale,
                              kCorners[i].y == 0 ? color : color * style.foot_tint);
      corners[i].uv = (Vec2(glyph->corner) + inside) / static_cast<float>(GlyphAtlas::kSide);
    }
    AddQuad(corners);
  }
}

void Painter::SetClip(const Bounds& clip) {
  // Must come before the new clip is stored, since the run records the clip that its corners were
  // added under.
  EndRun();
  clip_ = clip;
  // The maximum turns a clip with crossed edges into an empty one.
  pixel_clip_ = context_.ToPixels(clip.min, glm::max(clip.min, clip.max));
}

Bounds Painter::ToScreen(const Bounds& bounds) const {
  // Two opposite corners suffice as long as the transform does not rotate.
  return {UiToScreen(transform * Vec4(bounds.min, 0, 1)), UiToScreen(transform * Vec4(bounds.max, 0, 1))};
}

void Painter::Flush() {
  EndRun();
  Gpu& gpu = context_.gpu;
  const std::span<const Corner> corners = batch_.corners;
  std::size_t begin = 0;
  for (const Batch::Run& run : batch_.runs) {
    if (gpu.clip() != run.clip) gpu.SetClip(run.clip);
    batch_.shaders[std::to_underlying(run.mode)].Use();
    if (run.texture) gpu.Bind(run.texture);
    batch_.stream.DrawTriangles(corners.subspan(begin, run.end - begin));
    begin = run.end;
  }
  batch_.corners.clear();
  batch_.runs.clear();
  // Leaves the GPU with the current clip for whatever draws next, even when the last run had
  // another.
  if (gpu.clip() != pixel_clip_) gpu.SetClip(pixel_clip_);
}

void Painter::EndRun() {
  const std::size_t begin = batch_.runs.empty() ? 0 : batch_.runs.back().end;
  // Without new corners no run is added, so repeated calls do no harm.
  if (batch_.corners.size() > begin) batch_.runs.push_back({mode_, texture_, pixel_clip_, batch_.corners.size()});
}

void Painter::Use(Mode mode, const Texture* texture) {
  // Call Use before adding corners. The old run has to end first, because it records the mode and
  // texture that are replaced below.
  if (mode != mode_ || texture != texture_) EndRun();
  mode_ = mode;
  texture_ = texture;
}

Painter::Corner Painter::MakeCorner(Vec2 point, Color color) const {
  // The transformed point is measured from the screen's centre, so half the design size maps to 1,
  // the edge of clip space.
  return {.position = Vec2(transform * Vec4(point, 0, 1)) / (kDesignSize / 2.0f), .fill = Premultiplied(color * tint)};
}

void Painter::AddQuad(const std::array<Corner, 4>& corners) {
  for (const int index : {0, 1, 2, 0, 2, 3}) batch_.corners.push_back(corners[index]);
}

}  // namespace cd

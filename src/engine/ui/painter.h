// Draws a canvas's shapes, pictures and letters, in as few batches as their order allows.
#pragma once

#include <span>

#include "engine/render/render_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace cd {

class Painter {
 public:
  struct LetterStyle {
    Font font;
    float size;
    Color color;
    Color foot_tint;
    /// Draws each letter this much wider, and all in `color`.
    float stroke = 0;
  };

  Painter(const DrawContext& context, Fonts& fonts);
  ~Painter() { Flush(); }

  void DrawBox(const Bounds& bounds, const BoxStyle& style, Color color);
  /// `uv` runs from the picture's bottom left to its top right.
  void DrawPicture(const Texture& picture, const Bounds& bounds, const Bounds& uv, Color color, float radius = 0);
  /// The part of the picture that a hand sweeps, clockwise from the top, in that share of a turn.
  void DrawSector(const Texture& picture, const Bounds& bounds, float share, Color color);
  void DrawLetters(std::span<const PlacedLetter> letters, Vec2 top_left, const LetterStyle& style);

  /// In screen points.
  const Bounds& clip() const { return clip_; }
  void SetClip(const Bounds& clip);
  /// A rectangle of the current space in screen points.
  Bounds ToScreen(const Bounds& bounds) const;

  /// Draws what has been batched, so that something else can draw over it. Until then nothing is drawn, so that the
  /// letters met on the way are rasterised first and reach the texture of letters at once.
  void Flush();
  const DrawContext& context() const { return context_; }

  /// The space in which shapes are given, and the colour that multiplies them.
  Mat4 transform{1.0f};
  Color tint;

 private:
  enum class Mode { Picture, Shape, RoundedPicture, Flat };
  struct Corner;
  struct Batch;

  void Use(Mode mode, const Texture* texture);
  /// Ends the run of corners drawn with the current mode, texture and clip.
  void EndRun();
  Corner MakeCorner(Vec2 point, Color color) const;
  void AddQuad(const std::array<Corner, 4>& corners);
  /// Draws the `piece` of a box.
  void AddPiece(const Bounds& piece, const Bounds& bounds, const BoxStyle& style, Color color, float softness);
  /// With `hollow` the plain middle of a large box is left out.
  void AddShape(const Bounds& bounds, const BoxStyle& style, Color color, float softness, bool hollow);

  const DrawContext& context_;
  Fonts& fonts_;
  Batch& batch_;
  Mode mode_ = Mode::Picture;
  const Texture* texture_ = nullptr;
  Bounds clip_{Vec2(0), kDesignSize};
  PixelRect pixel_clip_;
};

}  // namespace cd

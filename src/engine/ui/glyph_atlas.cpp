/*
 * Finds a letter by font, code, size and stroke, and on a miss rasterises it and packs it at the
 * pen, row by row.
 */
#include "engine/ui/glyph_atlas.h"

namespace cd {

const GlyphAtlas::Entry* GlyphAtlas::Find(Fonts& fonts, Font font, char32_t letter, int pixel_size, float stroke) {
  const std::tuple key(font, letter, pixel_size, stroke);
  if (const auto found = entries_.find(key); found != entries_.end()) return &found->second;

  // A clear pixel between letters keeps filtering from smearing one into the next.
  const GlyphBitmap bitmap = fonts.Rasterize(font, letter, static_cast<float>(pixel_size), stroke);
  // The exchange yields the full row's height and zeroes it for the next, which starts one pixel
  // below.
  if (pen_.x + bitmap.size.x >= kSide) pen_ = {1, pen_.y + std::exchange(row_height_, 0) + 1};
  // Nothing is stored, so the letter can be asked for again after a reset.
  if (pen_.y + bitmap.size.y >= kSide || bitmap.size.x >= kSide - 1) return nullptr;
  if (!bitmap.coverage.empty()) texture_->Update(pen_.x, pen_.y, bitmap.size.x, bitmap.size.y, bitmap.coverage);
  const Entry& entry = entries_[key] = {pen_, bitmap.size, bitmap.bearing};
  pen_.x += bitmap.size.x + 1;
  row_height_ = std::max(row_height_, bitmap.size.y);
  return &entry;
}

}  // namespace cd

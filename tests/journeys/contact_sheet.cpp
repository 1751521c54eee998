/*
 * Draws exhibits in a grid and returns the raw pixels of each cell, so that callers can compare
 * them. DrawSheet takes one row of exhibits at a time and has DrawRow build a new engine for it,
 * where AddCell gives each exhibit a layer and a camera of its own. It then copies that row's band
 * into the sheet. A call must not pass more exhibits than the view's capacity, since a further row
 * would lie outside the captured window.
 */
#include "tests/journeys/contact_sheet.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace cd::test {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr Color kGround{0.36f, 0.34f, 0.45f};
constexpr int kPixelBytes = 4;

/// Every cell has a layer to itself, so a sheet is drawn a row at a time.
void AddCell(Node& row_node, const Exhibit& exhibit, const SheetView& view, int column, int row) {
  Node& stand = row_node.AddChild(exhibit.name);
  stand.layer = column;
  exhibit.build(stand);

  Node& eye = row_node.AddChild("Camera");
  eye.SetPosition(view.eye);
  eye.LookAt(view.target);
  Camera& camera = eye.Add<Camera>();
  camera.culling_mask = LayerBit(column);
  camera.field_of_view = view.field_of_view;
  camera.clear_color = kGround;
  const Vec2 size = 1.0f / Vec2(view.columns, view.rows);
  // The viewport is measured from the bottom, while rows count from the top: with 8 rows, row 0
  // starts at 1 - 1/8 = 0.875.
  camera.viewport = {size.x * column, 1 - size.y * (row + 1), size.x, size.y};
}

Screenshot DrawRow(Window& window, std::span<const Exhibit> exhibits, const SheetView& view, int row) {
  ManualClock clock;
  Random random;
  Engine engine(clock, random);
  for (int column = 0; const Exhibit& exhibit : exhibits) AddCell(engine.scene(), exhibit, view, column++, row);
  // The clock is moved by hand, so the moment pictured does not depend on the speed of the
  // machine.
  while (clock.Elapsed() < view.seconds) {
    clock.Advance(kFrameSeconds);
    engine.Step();
  }
  engine.Get<Renderer>().Draw(window);
  return window.Capture();
}

}  // namespace

std::vector<std::string> DrawSheet(Window& window, std::span<const Exhibit> exhibits, const SheetView& view,
                                   const std::filesystem::path& file) {
  const int line_bytes = window.size().x * kPixelBytes;
  const int cell_bytes = line_bytes / view.columns;
  const int cell_height = window.size().y / view.rows;
  Screenshot sheet{.width = window.size().x};
  std::vector<std::string> cells;
  for (int row = 0; !exhibits.empty(); ++row) {
    const auto in_row = exhibits.first(std::min<std::size_t>(view.columns, exhibits.size()));
    exhibits = exhibits.subspan(in_row.size());
    const Screenshot shot = DrawRow(window, in_row, view, row);
    const auto top = shot.pixels.begin() + row * cell_height * line_bytes;
    sheet.pixels.insert(sheet.pixels.end(), top, top + cell_height * line_bytes);
    sheet.height += cell_height;
    for (int column = 0; column < std::ssize(in_row); ++column) {
      std::string& cell = cells.emplace_back();
      for (int y = 0; y < cell_height; ++y) {
        const auto left = top + y * line_bytes + column * cell_bytes;
        cell.append(left, left + cell_bytes);
      }
    }
  }
  if (!sheet.SavePng(file)) throw std::runtime_error(file.string() + " cannot be written");
  return cells;
}

}  // namespace cd::test

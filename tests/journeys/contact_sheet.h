// Draws many things side by side, each in a cell of its own, for a person to look over and a test to compare.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/window.h"

namespace cd::test {

struct Exhibit {
  std::string name;
  std::function<void(Node& stand)> build;
};

/// How a sheet's exhibits are looked at.
struct SheetView {
  Vec3 eye;
  Vec3 target;
  float field_of_view;
  /// They should divide the design area evenly, so that equal exhibits give equal pixels.
  int columns = 5;
  int rows = 8;
  /// How long the exhibits have been moving when the picture is taken.
  float seconds = 0.2f;

  std::size_t capacity() const { return static_cast<std::size_t>(columns * rows); }
};

/// Saves one sheet, and gives each exhibit's pixels.
std::vector<std::string> DrawSheet(Window& window, std::span<const Exhibit> exhibits, const SheetView& view,
                                   const std::filesystem::path& file);

}  // namespace cd::test

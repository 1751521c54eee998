// What the benchmarks share.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/window.h"

namespace cd {

inline double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, leaving the caller's order alone. Needs at least one value; an even count
// gives the upper middle, so 1, 2, 3, 4 yields 3.
inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Gives the program's exit status.
inline int OnSoftwareRenderer(const std::function<void(Window&)>& measure) {
  // Set before the window is made, because Mesa reads it when the driver is loaded.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  const Window::Result window = Window::Offscreen();
  if (!window) {
    fmt::print(stderr, "{}\n", window.error());
    return EXIT_FAILURE;
  }
  measure(**window);
  return EXIT_SUCCESS;
}

}  // namespace cd

/*
 * Owns the SDL window, its OpenGL ES context and the Gpu that lives in that context. Open and
 * Offscreen start SDL's video system and then share Create, while the destructor undoes whatever
 * was reached, in reverse. Letterbox is the one source of the design area's placement, used for
 * the first window size and for mapping the mouse.
 */
#include "engine/render/window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/display_watch.h"

namespace cd {
namespace {

constexpr int kDepthBits = 24;
/// Leaves room for the title bar and the desktop's panels.
constexpr float kScreenShare = 0.9f;
constexpr int kSmallestDivisor = 3;

std::unexpected<std::string> Failure(std::string_view what) {
  return std::unexpected(std::string(what) + " (" + SDL_GetError() + ").");
}

/// SDL falls back on drivers that show nothing. That is only right when one was asked for.
bool ShowsNothing() {
  // SDL returns null here before video is initialised, so this may only run after a successful
  // start.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also sees the environment variable of that name, so a driver chosen from the shell
  // counts as asked for.
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// Keeps the design's shape and never exceeds its size: a usable area of 1366 x 768 gives 389 x
// 691.
glm::ivec2 SizeFittingScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return Window::kDesignSize;
  const PixelRect fit = Letterbox(Vec2(screen.w, screen.h) * kScreenShare);
  return glm::min(glm::ivec2(fit.width, fit.height), Window::kDesignSize);
}

}  // namespace

PixelRect Letterbox(glm::ivec2 size) {
  const Vec2 design(Window::kDesignSize);
  const Vec2 room = Vec2(size) / design;
  // The tighter direction sets the scale. For 1000 x 960 and a design of 540 x 960 the scale is 1,
  // leaving bars of 230 at the left and right.
  const glm::ivec2 fit(glm::round(design * std::min(room.x, room.y)));
  return {(size.x - fit.x) / 2, (size.y - fit.y) / 2, fit.x, fit.y};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
  // The surface borrows `pixels` without copying, so they must outlive it. SDL wants a mutable
  // pointer, hence the cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

Window::Result Window::Open(const std::string& title) {
  TakeDisplayErrors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure("There is no display to open a window on");
  if (ShowsNothing()) {
    // No Window exists yet whose destructor would balance the start above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::unexpected("There is no display to open a window on.");
  }
  return Create(title, SizeFittingScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Window::Result Window::Offscreen(glm::ivec2 size) {
  // Must precede the start of video, and the override priority beats an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves SIGINT and SIGTERM to the process instead of turning them into SDL quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure("Offscreen drawing is not available");
  return Create("", size, SDL_WINDOW_HIDDEN);
}

Window::Result Window::Create(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
  // Made before anything can fail, so that every early return destroys it and thereby stops the
  // video system that the caller started.
  std::unique_ptr<Window> window(new Window);
  // SDL reads these attributes when the window and context are created, so setting them later
  // would have no effect.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     flags | SDL_WINDOW_OPENGL);
  if (window->window_ == nullptr) return Failure("The window cannot be opened");
  // A window of 540 x 960 can shrink to 180 x 320.
  SDL_SetWindowMinimumSize(window->window_, size.x / kSmallestDivisor, size.y / kSmallestDivisor);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) return Failure("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(0);
  // Needs the context, which SDL_GL_CreateContext has just made current.
  window->gpu_ = std::make_unique<Gpu>();
  return window;
}

Window::~Window() {
  if (context_ != nullptr) {
    SDL_GL_MakeCurrent(window_, context_);
    // The Gpu goes while its context is alive and current, not with the other members after this
    // body.
    gpu_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Gpu& Window::gpu() {
  SDL_GL_MakeCurrent(window_, context_);
  return *gpu_;
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

// Works in window points, as mouse events do, not in the pixels of size(). In a window of 1000 x
// 960, the mouse at (500, 240) is (270, 720) inside the area, and the same in design pixels.
Vec2 Window::ToDesign(Vec2 window_point) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const PixelRect area = Letterbox(points);
  // A window with no room would otherwise divide by zero below.
  if (area.empty()) return {};
  const Vec2 inside(window_point.x - area.x, points.y - window_point.y - area.y);
  return inside / Vec2(area.width, area.height) * Vec2(kDesignSize);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

Screenshot Window::Capture() {
  SDL_GL_MakeCurrent(window_, context_);
  const glm::ivec2 pixels = size();
  const int row_bytes = pixels.x * 4;
  Screenshot shot{pixels.x, pixels.y, std::vector<std::uint8_t>(static_cast<std::size_t>(row_bytes * pixels.y))};
  glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  const auto row = [&](int y) { return shot.pixels.begin() + y * row_bytes; };
  // OpenGL returns the bottom row first. Swapping stops at the middle, and an odd middle row stays
  // where it is.
  for (int y = 0; y < pixels.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(pixels.y - 1 - y));
  // Blending can leave any alpha in the framebuffer, which would make the saved image see-through.
  for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) shot.pixels[alpha] = 255;
  return shot;
}

}  // namespace cd

/*
 * Turns the words of a drawing into Cairo patterns. A word that begins with # gives a plain
 * colour; any other must name a gradient, whose stops follow it. Gradients are laid out in the
 * unit square and stretched by a matrix on the pattern. Words are taken one at a time, so what
 * follows the paint stays there for the caller.
 */
#include "content/pictures/paint.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace cd::content {
namespace {

struct Stop {
  glm::dvec4 colour;
  std::optional<double> position;
};

/// #rgb or #rrggbb, then any number of /opacity and perhaps @position, all in per cent.
Stop ReadStop(Words& words) {
  std::string word = words.Next();
  const auto take_percent = [&](char mark) -> std::optional<double> {
    const std::size_t at = word.rfind(mark);
    if (at == std::string::npos) return std::nullopt;
    const double percent = ToNumber(word.substr(at + 1));
    word.resize(at);
    return percent / 100;
  };
  // The position is cut off first because it stands last: "#f00/50/50@25" gives 0.25, then an
  // opacity of 0.5 * 0.5, and leaves "#f00".
  const std::optional<double> position = take_percent('@');
  double opacity = 1;
  while (const auto factor = take_percent('/')) opacity *= *factor;
  // Each digit is doubled, so #f80 becomes #ff8800.
  if (word.size() == 4) word = {word[0], word[1], word[1], word[2], word[2], word[3], word[3]};
  unsigned rgb = 0;
  const char* end = word.data() + word.size();
  if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", word));
  }
  return {glm::dvec4(glm::dvec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.0, opacity), position};
}

/// A gradient over the unit square.
cairo_pattern_t* NewGradient(std::string_view kind) {
  if (kind == "down") return cairo_pattern_create_linear(0, 0, 0, 1);
  if (kind == "across") return cairo_pattern_create_linear(0, 0, 1, 0);
  if (kind == "slant") return cairo_pattern_create_linear(0, 0, 1, 1);
  if (kind == "radial") return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
  if (kind == "ball") return cairo_pattern_create_radial(0.36, 0.3, 0, 0.45, 0.42, 0.62);
  throw std::runtime_error(fmt::format("\"{}\" is neither a colour nor a gradient", kind));
}

}  // namespace

Paint ReadPaint(Words& words, const Box& box) {
  if (words.Peek().starts_with('#')) {
    const glm::dvec4 colour = ReadStop(words).colour;
    return {cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), cairo_pattern_destroy};
  }
  Paint gradient(NewGradient(words.Next()), cairo_pattern_destroy);
  // Two stops are required, which also keeps the divisor below from being zero.
  std::vector<Stop> stops = {ReadStop(words), ReadStop(words)};
  while (words.Peek().starts_with('#')) stops.push_back(ReadStop(words));
  for (int index = 0; const auto& [colour, position] : stops) {
    // Three stops without positions fall at 0, 0.5 and 1; a stated position moves its own stop
    // only.
    const double evenly = index++ / (static_cast<double>(stops.size()) - 1);
    cairo_pattern_add_color_stop_rgba(gradient.get(), position.value_or(evenly), colour.r, colour.g, colour.b,
                                      colour.a);
  }
  // Cairo's pattern matrix leads from the drawing to the pattern, hence the inverse scale. The
  // lower bound keeps it finite for a flat box, such as that of a level line.
  const Point scale = 1.0 / glm::max(box.size(), Point(0.01));
  cairo_matrix_t to_unit_square;
  cairo_matrix_init(&to_unit_square, scale.x, 0, 0, scale.y, -box.min.x * scale.x, -box.min.y * scale.y);
  cairo_pattern_set_matrix(gradient.get(), &to_unit_square);
  return gradient;
}

}  // namespace cd::content

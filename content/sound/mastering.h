// The last steps from rendered samples to a file: length, level and encoding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sound/clip.h"

namespace cd::content {

/// Cuts `audio` to `seconds` and lays what rang on over its start, so that it loops without a seam.
void CloseLoop(Audio& audio, double seconds);
/// Drops the near-silence at the end, and fades what is left out.
void TrimTail(Audio& audio);
void MixToMono(Audio& audio);

/// Rides the gain of a loop as a mixer would, lifting its quiet passages and easing its loud ones part of the way
/// towards the loudness of the whole.
void RideLevel(Audio& audio);
/// Lifts what lies above `hertz` by `decibels`.
void Brighten(Audio& audio, double hertz, double decibels);
/// Turns the gain down ahead of each peak, between samples too, that would rise above a ceiling, and lets it recover
/// after. A loop is treated as a circle, so that its seam stays whole. The clip's peaks are read once, for any gain.
class Limiter {
 public:
  Limiter(Audio audio, bool loops);

  /// The clip amplified by `decibels`, with its peaks held to `ceiling_decibels`.
  Audio Amplified(double decibels, double ceiling_decibels) const;

 private:
  Audio audio_;
  bool loops_;
  std::vector<double> peaks_;
};

std::string EncodeOgg(const Audio& audio);
/// Throws unless `bytes` are an Ogg Vorbis stream at the builder's rate.
Audio DecodeOgg(std::string_view bytes);

}  // namespace cd::content

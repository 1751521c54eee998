// A sound as its score describes it, and as samples.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/source.h"

namespace cd::content {

inline constexpr int kSampleRate = 32000;

struct Instrument {
  int program = 0;  ///< General MIDI, from 0; kDrumKit for percussion.
  int pan = 0;      ///< -64 (left) to 63.
  int reverb = 0;   ///< The send to the hall, 0 to 127.

  static constexpr int kDrumKit = 128;
  auto operator<=>(const Instrument&) const = default;
};

struct Note {
  Instrument instrument;
  int key = 0;
  int velocity = 0;
  double start = 0;  ///< In seconds, like `length`.
  double length = 0;
};

/// A layer of a computed sound that glides in pitch while it swells, holds and dies away.
struct Sweep {
  enum class Wave {
    Tone,     ///< A sine.
    Buzz,     ///< A sawtooth, rich in overtones.
    Noise,    ///< A band of noise around the pitch.
    Crackle,  ///< Sparse snaps, each a band of noise around the pitch.
  };
  Wave wave = Wave::Tone;
  double start = 0;
  double length = 0;
  double from_hertz = 0;
  double to_hertz = 0;
  double gain = 0;
  double attack = 0;  ///< The share of `length` spent swelling; the body holds for `hold`, and the rest is its tail.
  double hold = 0;
  double sharpness = 1.5;  ///< Of a noise band: its centre over its width.
  double drive = 0;        ///< Saturation, which gives a low body overtones that a small speaker can play.
  std::uint32_t seed = 0;  ///< Of the noise; each layer of each sound has its own.
};

struct Speaker {
  double hertz = 0;
  double formant_scale = 1;  ///< Above 1 for a small throat.
  double syllable_seconds = 0;
  double tremble = 0;  ///< Depth of the vibrato in semitones.
};

/// The same name always gives the same number, on every machine.
constexpr std::uint32_t SeedOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return hash;
}

struct SoundClip {
  Place place;
  std::string target;  ///< "<bundle>/<file>" or "resources/<file>"
  bool loops = false;
  double seconds = 0;      ///< Without what rings on after the last note.
  double bar_seconds = 0;  ///< Of the music; a loop is a whole number of bars.
  std::vector<Note> notes;
  std::vector<Sweep> sweeps;
  Speaker speaker;
  std::string phrase;  ///< In romaji; see Speak.
};

struct Audio {
  int channels = 1;
  std::vector<float> samples;  ///< Interleaved.
};

inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

}  // namespace cd::content

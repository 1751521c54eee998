// From the names of notes, chords and drums to MIDI keys. A name that means nothing throws.
#pragma once

#include <string_view>
#include <vector>

namespace cd::content {

struct Chord {
  int root = 0;  ///< Semitones above C, and the other two above the root.
  int third = 4;
  int fifth = 7;
};

/// "C", "F#m", "Bb", "Bdim", "Gsus".
Chord ReadChord(std::string_view name);

/// "c4" is middle C; "f#5" and "bb3" are altered; "c4+e4" sounds both.
std::vector<int> NoteKeys(std::string_view step);
/// Each character is a tone of the chord: 1, 3 and 5; 8, X and Y the same an octave up; v the fifth below.
std::vector<int> ChordKeys(std::string_view step, const Chord& chord, int octave);
/// Each character is a drum.
std::vector<int> DrumKeys(std::string_view step);

}  // namespace cd::content

#include "content/sound/notation.h"

#include <map>

#include <fmt/format.h>

#include "content/catalog/words.h"

namespace cd::content {
namespace {

constexpr int kOctave = 12;

template <typename Key, typename Value>
Value Find(const std::map<Key, Value>& table, Key key, std::string_view what) {
  const auto found = table.find(key);
  if (found == table.end()) throw std::runtime_error(fmt::format("\"{}\" is not {}", key, what));
  return found->second;
}

/// Takes a letter and its accidental off the front of `name`; `scale` spells the semitones from C.
int TakePitch(std::string_view& name, std::string_view scale) {
  const std::size_t natural = scale.find(name.front());
  if (natural == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" names no pitch", name));
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  if (accidental != 0) name.remove_prefix(1);
  return static_cast<int>(natural) + accidental;
}

}  // namespace

Chord ReadChord(std::string_view name) {
  static const std::map<std::string_view, std::pair<int, int>> kQualities = {
      {"", {4, 7}}, {"m", {3, 7}}, {"dim", {3, 6}}, {"sus", {5, 7}}};
  const int root = TakePitch(name, "C D EF G A B");
  const auto [third, fifth] = Find(kQualities, name, "a kind of chord");
  // Roots from G up are taken an octave lower, so that an accompaniment stays around its own C.
  constexpr int kG = 7;
  return {root >= kG ? root - kOctave : root, third, fifth};
}

std::vector<int> NoteKeys(std::string_view step) {
  std::vector<int> keys;
  for (const std::string& note : SplitWords(step, '+')) {
    std::string_view name = note;
    const int pitch = TakePitch(name, "c d ef g a b");
    keys.push_back(pitch + kOctave * (static_cast<int>(ToNumber(name)) + 1));
  }
  return keys;
}

std::vector<int> ChordKeys(std::string_view step, const Chord& chord, int octave) {
  const std::map<char, int> tones = {{'v', chord.fifth - kOctave}, {'1', 0},       {'3', chord.third},
                                     {'5', chord.fifth},           {'8', kOctave}, {'X', chord.third + kOctave},
                                     {'Y', chord.fifth + kOctave}};
  std::vector<int> keys;
  for (const char tone : step) keys.push_back(kOctave * (octave + 1) + chord.root + Find(tones, tone, "a chord tone"));
  return keys;
}

std::vector<int> DrumKeys(std::string_view step) {
  // Kick, rim, snare, hi-hat, low and high tom, crash, tambourine, low and high conga, maracas, wood block, triangle.
  static const std::map<char, int> kDrums = {{'k', 36}, {'r', 37}, {'s', 38}, {'h', 42}, {'l', 41},
                                             {'t', 47}, {'c', 49}, {'j', 54}, {'o', 64}, {'p', 62},
                                             {'m', 70}, {'w', 76}, {'i', 81}};
  std::vector<int> keys;
  for (const char drum : step) keys.push_back(Find(kDrums, drum, "a drum"));
  return keys;
}

}  // namespace cd::content

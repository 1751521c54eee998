/*
 * Turns the lines of score files into clips of timed notes, sweeps and spoken phrases. One
 * ScoreReader takes the statements in order; commands change what later ones build on, such as the
 * instruments, the backing patterns and the chords, or add sound to the last clip. Bars lays out a
 * section and plays the backing in it, and a tune then goes over the same stretch. So a clip must
 * begin before its music, a pattern must stand before its fill, and both before the bars that use
 * them.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <map>
#include <random>

#include <fmt/format.h>

#include "content/catalog/words.h"
#include "content/sound/notation.h"

namespace cd::content {
namespace {

/// One instrument's line: steps of equal length, of which "-" holds the one before and "." rests.
struct Line {
  Instrument instrument;
  int velocity = 0;
  int steps_per_beat = 1;
  std::optional<int> octave;  ///< Set for an accompaniment, which follows the chords and repeats.
  std::vector<std::string> steps;
};

/// What a section's bars hold, so that it can be played again.
struct Section {
  std::vector<Chord> chords;
  std::optional<Line> tune;
};

// Only the melodies and the pads ring in the hall; the bass, the drums and the other parts stay dry and clear.
constexpr int kMelodyReverb = 72;
constexpr int kPadReverb = 64;

class ScoreReader {
 public:
  void Read(const SourceLine& line) {
    static const std::map<std::string, void (ScoreReader::*)(Words&)> kCommands = {
        {"instrument", &ScoreReader::DefineInstrument},
        {"clip", &ScoreReader::BeginClip},
        {"back", &ScoreReader::Back},
        {"drop", &ScoreReader::Drop},
        {"fill", &ScoreReader::Fill},
        {"bars", &ScoreReader::Bars},
        {"again", &ScoreReader::Again},
        {"tune", &ScoreReader::Tune},
        {"double", &ScoreReader::Double},
        {"sweep", &ScoreReader::AddSweep},
        {"speaker", &ScoreReader::BeginSpeaker},
        {"say", &ScoreReader::Say},
    };
    place_ = line.place;
    Words words(line.text);
    const auto command = kCommands.find(words.Next());
    if (command == kCommands.end()) throw std::runtime_error("the line does not begin with a command");
    (this->*command->second)(words);
    if (!words.empty()) throw std::runtime_error(fmt::format("\"{}\" is left over", words.Rest()));
  }

  std::vector<SoundClip> TakeClips() {
    EndClip();
    return std::move(clips_);
  }

 private:
  static int Whole(Words& words) { return static_cast<int>(words.Number()); }

  // The last clip is the current one. The reference holds only until clips_ grows.
  SoundClip& clip() {
    if (clips_.empty()) throw std::runtime_error("no clip has begun");
    return clips_.back();
  }

  Instrument ReadInstrument(Words& words) const {
    const auto found = instruments_.find(words.Next());
    if (found == instruments_.end()) throw std::runtime_error("there is no such instrument");
    return found->second;
  }

  Instrument ReadMelody(Words& words) const {
    Instrument instrument = ReadInstrument(words);
    instrument.reverb = kMelodyReverb;
    return instrument;
  }

  /// A pattern and the bar line before its steps.
  Line ReadPattern(Words& words, bool backing) const {
    // Braces fix the order of evaluation from left to right, so the instrument, velocity and steps
    // to a beat are read as they are written. Parentheses would not promise that.
    Line line{ReadInstrument(words), Whole(words), Whole(words)};
    // Set even when no number is written, because KeysAt reads a line without an octave as note
    // names.
    if (backing) line.octave = static_cast<int>(words.NumberOr(0));
    if (backing && words.Accept("wet")) line.instrument.reverb = kPadReverb;
    if (!words.Accept("|")) throw std::runtime_error("a bar line must stand before the steps");
    line.steps = SplitWords(words.Rest());
    return line;
  }

  void DefineInstrument(Words& words) {
    const std::string name = words.Next();
    instruments_[name] = {Whole(words), Whole(words)};
  }

  void EndClip() const {
    if (!fills_.empty()) throw std::runtime_error("a fill has no section after it");
  }

  void BeginClip(Words& words) {
    EndClip();
    clips_.push_back({.place = place_, .target = words.Next()});
    // The tempo is in beats a minute: 120 gives beats of 0.5 seconds and, at 4 to a bar, bars of 2
    // seconds.
    beat_seconds_ = 60 / words.NumberOr(60);
    beats_per_bar_ = static_cast<int>(words.NumberOr(4));
    clip().bar_seconds = beats_per_bar_ * beat_seconds_;
    clip().loops = words.Accept("loop");
    section_start_ = 0;
    chords_.clear();
    backing_.clear();
    fills_.clear();
    sections_.clear();
    // Seeding by the target makes a clip's small irregularities depend on its own name and lines,
    // not on the clips read before it.
    players_.seed(SeedOf(clip().target));
  }

  void Back(Words& words) {
    const std::string name(words.Peek());
    backing_[name] = ReadPattern(words, true);
  }

  void Drop(Words& words) {
    if (backing_.erase(words.Next()) == 0) throw std::runtime_error("that instrument plays no pattern");
  }

  /// Replaces the last bar of a pattern in the next section.
  void Fill(Words& words) {
    const std::string name(words.Peek());
    Line fill = ReadPattern(words, true);
    const auto pattern = backing_.find(name);
    if (pattern == backing_.end() || pattern->second.steps_per_beat != fill.steps_per_beat) {
      throw std::runtime_error("a fill belongs to a pattern with as many steps to a beat");
    }
    // With 4 beats to a bar and 4 steps to a beat, that is 16 steps.
    if (fill.steps.size() != static_cast<std::size_t>(beats_per_bar_ * fill.steps_per_beat)) {
      throw std::runtime_error("a fill is one bar");
    }
    fills_[name] = std::move(fill.steps);
  }

  void Bars(Words& words) {
    std::vector<Chord> chords;
    while (!words.empty()) chords.push_back(ReadChord(words.Next()));
    BeginSection(std::move(chords));
  }

  /// Plays the chords and the tune of an earlier section, the tune on another instrument if one is named.
  void Again(Words& words) {
    const auto number = static_cast<std::size_t>(Whole(words));
    if (number < 1 || number > sections_.size()) throw std::runtime_error("there is no such section yet");
    // A copy, because BeginSection appends to sections_, which may move its elements and leave a
    // reference dangling.
    const Section section = sections_[number - 1];
    BeginSection(section.chords);
    if (!section.tune) return;
    tune_ = *section.tune;
    if (!words.empty()) {
      tune_.instrument = ReadMelody(words);
      tune_.velocity = Whole(words);
    }
    Play(tune_, static_cast<int>(words.NumberOr(0)));
    // The transposition is not stored, so playing this section again starts from the written keys.
    sections_.back().tune = tune_;
  }

  void BeginSection(std::vector<Chord> chords) {
    section_start_ = clip().seconds;
    chords_ = std::move(chords);
    sections_.push_back({chords_});
    // Copies of the patterns are stretched, so backing_ keeps them at their written length for the
    // next section.
    for (auto [name, line] : backing_) {
      const std::size_t pattern = line.steps.size();
      if (pattern == 0) continue;
      while (line.steps.size() < SectionSteps(line)) line.steps.push_back(line.steps[line.steps.size() - pattern]);
      // Cuts a pattern longer than the section: 32 steps over one bar of 16 keep the first 16.
      line.steps.resize(SectionSteps(line));
      if (const auto fill = fills_.find(name); fill != fills_.end()) {
        std::ranges::copy(fill->second, line.steps.end() - static_cast<std::ptrdiff_t>(fill->second.size()));
      }
      Play(line, 0);
    }
    fills_.clear();
    // Set from the bars, not from the last note, so the next section starts on the beat even if
    // this one ends in rests. Four bars of 4 beats at 0.5 seconds add 8 seconds.
    clip().seconds = section_start_ + static_cast<double>(chords_.size()) * beats_per_bar_ * beat_seconds_;
  }

  void Tune(Words& words) {
    tune_ = {ReadMelody(words), Whole(words), Whole(words)};
    while (!words.empty()) {
      // A bar line adds no step; it only checks the count so far. At 4 beats of 2 steps, it may
      // stand after 8 or 16 steps but not after 7.
      if (!words.Accept("|")) {
        tune_.steps.push_back(words.Next());
      } else if (tune_.steps.size() % (tune_.steps_per_beat * beats_per_bar_) != 0) {
        throw std::runtime_error(fmt::format("the bar that ends at step {} is not whole", tune_.steps.size()));
      }
    }
    if (!chords_.empty() && tune_.steps.size() != SectionSteps(tune_)) {
      throw std::runtime_error("the tune is not as long as its bars");
    }
    Play(tune_, 0);
    if (!sections_.empty()) sections_.back().tune = tune_;
  }

  // Layers the current tune over the same section once more. The section keeps the version stored
  // by Tune or Again, so a later Again repeats it without the doubling.
  void Double(Words& words) {
    tune_.instrument = ReadMelody(words);
    tune_.velocity = Whole(words);
    Play(tune_, Whole(words));
  }

  void AddSweep(Words& words) {
    static const std::map<std::string, Sweep::Wave> kWaves = {{"tone", Sweep::Wave::Tone},
                                                              {"buzz", Sweep::Wave::Buzz},
                                                              {"noise", Sweep::Wave::Noise},
                                                              {"crackle", Sweep::Wave::Crackle}};
    const auto wave = kWaves.find(words.Next());
    if (wave == kWaves.end()) throw std::runtime_error("a sweep is a tone, a buzz, noise or a crackle");
    Sweep sweep{.wave = wave->second};
    for (double* number : {&sweep.start, &sweep.length, &sweep.from_hertz, &sweep.to_hertz, &sweep.gain}) {
      *number = words.Number();
    }
    // A share of the sweep's length, not seconds: 0.02 of a sweep of 0.5 seconds is 10
    // milliseconds.
    sweep.attack = words.NumberOr(0.02);
    static const std::map<std::string, double Sweep::*> kOptions = {
        {"hold", &Sweep::hold}, {"q", &Sweep::sharpness}, {"drive", &Sweep::drive}};
    while (!words.empty()) {
      const auto option = kOptions.find(words.Next());
      if (option == kOptions.end()) throw std::runtime_error("a sweep's options are hold, q and drive");
      sweep.*(option->second) = words.Number();
    }
    sweep.seed = SeedOf(fmt::format("{}#{}", clip().target, clip().sweeps.size()));
    clip().sweeps.push_back(sweep);
    // A sweep's start counts from the clip's beginning, not from the section's.
    clip().seconds = std::max(clip().seconds, sweep.start + sweep.length);
  }

  void BeginSpeaker(Words& words) {
    speaker_code_ = words.Next();
    speaker_ = {words.Number(), words.Number(), words.Number(), words.Number()};
  }

  /// A phrase of kNoTake keeps its number free: nothing plays that clip, so none is made.
  void Say(Words& words) {
    constexpr std::string_view kNoTake = "=";
    const std::string kind = words.Next();
    for (int number = 1; !words.empty(); ++number) {
      std::string phrase = words.Next();
      if (phrase == kNoTake) continue;
      clips_.push_back({.place = place_,
                        .target = fmt::format("voice/{}_{}{:02}.ogg", speaker_code_, kind, number),
                        .speaker = speaker_,
                        .phrase = std::move(phrase)});
    }
  }

  std::size_t SectionSteps(const Line& line) const { return chords_.size() * beats_per_bar_ * line.steps_per_beat; }

  std::vector<int> KeysAt(const Line& line, std::size_t step) const {
    if (line.instrument.program == Instrument::kDrumKit) return DrumKeys(line.steps[step]);
    if (!line.octave) return NoteKeys(line.steps[step]);
    // Whole division finds the bar: at 4 steps to a beat and 4 beats to a bar, step 37 is in beat
    // 9 and so in bar 2, counted from 0.
    return ChordKeys(line.steps[step], chords_[step / line.steps_per_beat / beats_per_bar_], *line.octave);
  }

  /// Even, from -1 to 1.
  double Spread() { return 2.0 * static_cast<double>(players_()) / std::mt19937::max() - 1; }

  /// As players play: not quite on the beat, nor every note alike, with the bar's first beat leant on.
  void Play(const Line& line, int transposition) {
    constexpr int kAccent = 8;
    constexpr int kOffbeatSoftening = 10;
    constexpr int kVelocitySpread = 6;
    constexpr double kMelodyLoosenessSeconds = 0.012;
    constexpr double kLoosenessSeconds = 0.006;
    constexpr double kDrumLoosenessSeconds = 0.004;
    constexpr double kLegato = 0.95;
    const bool drums = line.instrument.program == Instrument::kDrumKit;
    const double looseness = drums ? kDrumLoosenessSeconds : line.octave ? kLoosenessSeconds : kMelodyLoosenessSeconds;
    const std::size_t steps_per_bar = static_cast<std::size_t>(beats_per_bar_ * line.steps_per_beat);
    const double step_seconds = beat_seconds_ / line.steps_per_beat;
    for (std::size_t step = 0; step < line.steps.size(); ++step) {
      // A held step was already counted into the note before it; one after a rest, or at the
      // start, stays silent.
      if (line.steps[step] == "-" || line.steps[step] == ".") continue;
      std::size_t end = step + 1;
      while (end < line.steps.size() && line.steps[end] == "-") ++end;
      const int accent = step % steps_per_bar == 0 ? kAccent : step % line.steps_per_beat == 0 ? 0 : -kOffbeatSoftening;
      const double start = section_start_ + static_cast<double>(step) * step_seconds;
      // A note followed by two "-" lasts 3 steps, less 5 percent so that it ends before the next
      // is due.
      const double length = static_cast<double>(end - step) * step_seconds * kLegato;
      for (const int key : KeysAt(line, step)) {
        // A MIDI velocity of 0 would mean note off, hence the floor of 1.
        const int velocity =
            std::clamp(line.velocity + accent + static_cast<int>(std::lround(kVelocitySpread * Spread())), 1, 127);
        // The mean of two draws falls near the beat more often than far from it, and a melody
        // strays by at most 12 milliseconds. A note at the start cannot go before the clip.
        const double played = std::max(0.0, start + looseness * (Spread() + Spread()) / 2);
        clip().notes.push_back({line.instrument, key + transposition, velocity, played, length});
      }
      // Uses the time before loosening, so chance does not change the clip's length.
      clip().seconds = std::max(clip().seconds, start + length);
    }
  }

  Place place_;
  std::map<std::string, Instrument> instruments_;
  std::vector<SoundClip> clips_;
  double beat_seconds_ = 1;
  int beats_per_bar_ = 4;
  // Held apart from the clip's seconds, which already point to the section's end when its tune is
  // read.
  double section_start_ = 0;
  std::vector<Chord> chords_;
  // Keyed by instrument name, so a second pattern for one replaces the first, and played in name
  // order, which fixes the order of the random draws.
  std::map<std::string, Line> backing_;
  std::map<std::string, std::vector<std::string>> fills_;
  std::vector<Section> sections_;
  std::mt19937 players_;
  Line tune_;
  std::string speaker_code_;
  Speaker speaker_;
};

}  // namespace

std::vector<SoundClip> ReadScores(const std::filesystem::path& folder) {
  // One reader for the whole folder, so an instrument defined in one file serves the files read
  // after it.
  ScoreReader reader;
  for (const auto& file : FilesIn(folder, ".score")) {
    for (const SourceLine& line : ReadStatements(file)) {
      ReadAt(line.place, [&] { reader.Read(line); });
    }
  }
  return reader.TakeClips();
}

}  // namespace cd::content

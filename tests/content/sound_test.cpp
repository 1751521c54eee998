// Measures every clip the builder made, as a player's ears and a phone's speaker would take it.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sound/mastering.h"
#include "content/sound/meter.h"
#include "content/sound/score.h"
#include "content/stage/stage.h"
#include "tests/support/temp_folder.h"

namespace cd::content {
namespace {

// Music sits at one loudness from piece to piece and from start to end; what must be heard over it stands above it.
constexpr double kMusicTolerance = 1;
// In LU, and exclusive: a range of exactly 6 already fails.
constexpr double kMusicRangeBelow = 6;
/// The quietest 3 s of a piece, against the piece: the range above drops the quietest tenth, where a long soft passage
/// still reads as a dip each time the loop comes round.
constexpr double kMusicDeepestDip = 8;
// Allowed either way from kShortLoudness, for effects and voices alike.
constexpr double kShortTolerance = 1.5;
constexpr double kShortestLoopSeconds = 60;

// A phone's speaker gives little below 200 Hz, and an effect must still be heard there.
constexpr double kSpeakerLow = 200;
constexpr double kSpeakerHigh = 5000;
// Asked of effects alone; voices and music have no least share.
constexpr double kLeastSpeakerShare = 0.5;

/// Beyond this two clips are one sound (a copy, or the same noise through another filter).
constexpr double kMostLikeness = 0.5;

enum class Kind { Music, Effect, Voice };

// One built clip with its score and all that was measured from it. The air and the correlation are
// printed for the reader, and no test holds them to a limit. The quietest passage stays NaN unless
// the clip is looping music, so a comparison with it would fail elsewhere.
struct Reading {
  const SoundClip* clip = nullptr;
  Kind kind = Kind::Effect;
  std::string bytes;
  Audio audio;
  Loudness loudness;
  double speaker_share = 0;
  double air = 0;  ///< dB of the octave above 8 kHz against the one above 1 kHz.
  double correlation = 0;
  double quietest = std::nan("");  ///< LUFS of the quietest 3 s of a loop.

  // Samples of all channels lie in one row, so the size over the channels is the number of frames:
  // 2 * kSampleRate samples in stereo last 1 s.
  double seconds() const { return static_cast<double>(audio.samples.size() / audio.channels) / kSampleRate; }
  // A clip without bars reads 0 instead of dividing by zero; 64 s in bars of 2 s read 32.
  double bars() const { return clip->bar_seconds > 0 ? seconds() / clip->bar_seconds : 0; }
  // Cuts the four characters of ".ogg", so "bgm/a.ogg" becomes "bgm/a".
  std::string name() const { return clip->target.substr(0, clip->target.size() - 4); }
};

// Whatever has neither prefix is an effect, "resources/" targets among them, and so must meet the
// effects' loudness and speaker share.
Kind KindOf(std::string_view target) {
  if (target.starts_with("bgm/")) return Kind::Music;
  if (target.starts_with("voice/")) return Kind::Voice;
  return Kind::Effect;
}

// "se/a.ogg" is looked for in sound/bundles/se/a.ogg, while a "resources/" target lies in the
// sound stage itself, outside the bundles.
std::filesystem::path BuiltFile(std::string_view target) {
  const std::filesystem::path stage = std::filesystem::path(CD_STAGES_DIR) / "sound";
  return target.starts_with("resources/") ? stage / target : stage / "bundles" / target;
}

// Parsed on the first call and kept until the program ends, which lets each Reading point into
// this vector.
const std::vector<SoundClip>& Scores() {
  static const std::vector<SoundClip> clips = ReadScores(std::filesystem::path(CD_CONTENT_DIR) / "sound/scores");
  return clips;
}

// Decoding and measuring happen once, on the first call, and the tests over the built clips share
// the result. The readings stand in the order of the scores.
const std::vector<Reading>& Readings() {
  static const std::vector<Reading> readings = [] {
    std::vector<Reading> all(Scores().size());
    // The vector has its full size beforehand and each index writes its own element, so the
    // parallel work needs no lock and no element moves.
    ForEachInParallel(all.size(), [&](std::size_t index) {
      Reading& reading = all[index];
      reading.clip = &Scores()[index];
      reading.kind = KindOf(reading.clip->target);
      reading.bytes = ReadFile(BuiltFile(reading.clip->target));
      reading.audio = DecodeOgg(reading.bytes);
      reading.loudness = Measure(reading.audio);
      reading.speaker_share = BandShare(reading.audio, kSpeakerLow, kSpeakerHigh);
      // The ratio of two shares in dB: equal shares give 0, and a tenth as much above 8 kHz gives
      // -10. The upper bound is half the sample rate, the highest frequency the samples can hold.
      reading.air =
          10 * std::log10(BandShare(reading.audio, 8000, kSampleRate / 2.0) / BandShare(reading.audio, 1000, 2000));
      reading.correlation = StereoCorrelation(reading.audio);
      if (reading.kind == Kind::Music && reading.clip->loops) {
        const std::vector<double> passages = ShortTermLoudness(reading.audio, 0.5, true);
        reading.quietest = *std::ranges::min_element(passages);
      }
    });
    return all;
  }();
  return readings;
}

void PrintTable() {
  fmt::print("{:<22} {:>6} {:>5} {:>7} {:>5} {:>7} {:>7} {:>6} {:>5} {:>6} {:>5}\n", "clip", "s", "bars", "LUFS", "LRA",
             "S min", "M max", "dBTP", "200-5k", "air", "L/R");
  for (const Reading& reading : Readings()) {
    const Loudness& loudness = reading.loudness;
    fmt::print("{:<22} {:>6.2f} {:>5.1f} {:>7.1f} {:>5.1f} {:>7.1f} {:>7.1f} {:>6.1f} {:>5.0f}% {:>6.1f} {:>5.2f}\n",
               reading.name(), reading.seconds(), reading.bars(), loudness.integrated, loudness.range, reading.quietest,
               loudness.momentary_max, loudness.true_peak, 100 * reading.speaker_share, reading.air,
               reading.correlation);
  }
}

TEST(Sound, EveryClipMeetsItsTargets) {
  // Printed ahead of the checks, so the figures of all clips are there to compare when one fails.
  PrintTable();
  for (const Reading& reading : Readings()) {
    SCOPED_TRACE(reading.name());
    const Loudness& loudness = reading.loudness;
    EXPECT_LE(loudness.true_peak, kHighestTruePeak);
    if (reading.kind == Kind::Music) {
      EXPECT_NEAR(loudness.integrated, kMusicLoudness, kMusicTolerance);
      EXPECT_LT(loudness.range, kMusicRangeBelow);
      if (reading.clip->loops) {
        EXPECT_GE(reading.seconds(), kShortestLoopSeconds);
        // The tolerance is in bars: with bars of 2 s a loop may be off by 2 ms.
        EXPECT_NEAR(reading.bars(), std::round(reading.bars()), 1e-3) << "a loop is a whole number of bars";
        // A piece at -18 LUFS may sink to -26 in its quietest 3 s.
        EXPECT_GE(reading.quietest, loudness.integrated - kMusicDeepestDip);
      }
    } else {
      // Effects and voices are judged by their loudest moment, not by the loudness of the whole
      // clip as music is.
      EXPECT_NEAR(loudness.momentary_max, kShortLoudness, kShortTolerance);
    }
    if (reading.kind == Kind::Effect) EXPECT_GE(reading.speaker_share, kLeastSpeakerShare);
  }
}

TEST(Sound, NoTwoClipsAreOneSound) {
  const std::vector<Reading>& readings = Readings();
  std::map<Kind, std::tuple<double, std::string, std::string>> most_alike;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    for (std::size_t j = i + 1; j < readings.size(); ++j) {
      const Reading& first = readings[i];
      const Reading& second = readings[j];
      EXPECT_NE(first.bytes, second.bytes) << first.name() << " and " << second.name() << " are one file";
      // Identical files are refused across all kinds, but likeness is compared between two effects
      // or two voices, never for music.
      if (first.kind == Kind::Music || first.kind != second.kind) continue;
      // The sign is dropped, so a clip turned upside down counts as the same sound.
      const double likeness = std::abs(Likeness(first.audio, second.audio));
      EXPECT_LT(likeness, kMostLikeness) << first.name() << ", " << second.name();
      // Tuples compare by likeness first, and the entry the map creates starts at 0 with empty
      // names, so the first likeness above 0 replaces it.
      most_alike[first.kind] = std::max(most_alike[first.kind], {likeness, first.name(), second.name()});
    }
  }
  for (const auto& [kind, pair] : most_alike) {
    fmt::print("most alike: {} and {}, {:.2f}\n", std::get<1>(pair), std::get<2>(pair), std::get<0>(pair));
  }
}

// Writes the same sine to every channel, frame by frame. The amplitude is the peak, so 0.1 stands
// at -20 dBFS.
Audio Tone(int channels, double hertz, double amplitude, double seconds = 5, double phase = 0) {
  Audio audio{channels, {}};
  for (std::size_t frame = 0; frame < FramesIn(seconds); ++frame) {
    const double time = static_cast<double>(frame) / kSampleRate;
    for (int channel = 0; channel < channels; ++channel) {
      audio.samples.push_back(static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * time + phase)));
    }
  }
  return audio;
}

TEST(Sound, TheMeterReadsKnownTones) {
  // A 1 kHz tone whose peaks stand at -20 dBFS, from both speakers, reads -20 LUFS; mono counts as both.
  for (const int channels : {1, 2}) {
    const Loudness loudness = Measure(Tone(channels, 1000, 0.1));
    EXPECT_NEAR(loudness.integrated, -20, 0.1) << channels;
    EXPECT_NEAR(loudness.momentary_max, -20, 0.1) << channels;
    EXPECT_NEAR(loudness.range, 0, 0.1) << channels;
    EXPECT_NEAR(loudness.true_peak, -20, 0.1) << channels;
  }
  EXPECT_GT(BandShare(Tone(1, 1000, 0.1), kSpeakerLow, kSpeakerHigh), 0.95);
  EXPECT_LT(BandShare(Tone(1, 60, 0.1), kSpeakerLow, kSpeakerHigh), 0.01);
  EXPECT_LT(BandShare(Tone(1, 12000, 0.1), kSpeakerLow, kSpeakerHigh), 0.01);
  // Neither the level nor the number of channels may lower the likeness.
  EXPECT_NEAR(Likeness(Tone(1, 1000, 0.1), Tone(2, 1000, 0.3)), 1, 1e-6);
  // Over 5 s the two tones run 5000 and 5500 whole cycles, so their product averages out to about
  // nothing.
  EXPECT_NEAR(std::abs(Likeness(Tone(1, 1000, 0.1), Tone(1, 1100, 0.1))), 0, 0.01);
}

TEST(Sound, TheLimiterHoldsPeaksBetweenSamplesAndLeavesTheRest) {
  // A quiet second, then a tone at a quarter of the rate whose samples fall halfway up its crests, 3 dB under them.
  constexpr double kCeiling = -1;
  const Audio quiet = Tone(1, 500, 0.1, 1);
  // Starting an eighth of a cycle in, each sample is 0.707 or -0.707, while the wave between them
  // reaches 1. A limiter that looked at the samples alone would find -3 dB and leave the tone as
  // it is.
  const Audio loud = Tone(1, kSampleRate / 4.0, 1, 1, std::numbers::pi / 4);
  Audio both = quiet;
  both.samples.insert(both.samples.end(), loud.samples.begin(), loud.samples.end());
  // Makes sure the meter sees the crests between the samples; otherwise the limit below would
  // prove nothing.
  ASSERT_GT(Measure(both).true_peak, -0.5);
  for (const bool loops : {false, true}) {
    const Audio limited = Limiter(both, loops).Amplified(0, kCeiling);
    EXPECT_LE(Measure(limited).true_peak, kCeiling + 0.05) << loops;
    // Half a second is 250 whole cycles of the 500 Hz tone, where the sample is about 0 and no use
    // as a divisor. Seven samples on, it is clear of the crossing. The start is read at sample 1
    // for the same reason.
    const std::size_t middle = quiet.samples.size() / 2 + 7;
    EXPECT_NEAR(limited.samples[middle] / both.samples[middle], 1, 1e-3) << loops;
    // A loop's end runs into its start, which is turned down ahead of the crests as any other frame is.
    const double start_gain = limited.samples[1] / both.samples[1];
    // Holding a crest of 1 to -1 dB takes a gain of about 0.89. The start must fall below 0.95
    // when looping and must not when the clip plays once.
    EXPECT_EQ(start_gain < 0.95, loops) << start_gain;
  }
}

class Scores : public testing::Test {
 protected:
  std::vector<SoundClip> Read(std::string_view body) const {
    WriteFile(folder_.path() / "a.score",
              fmt::format("instrument bass 32 0\ninstrument flute 73 8\ninstrument drums 128 0\n{}", body));
    return ReadScores(folder_.path());
  }

  test::TempFolder folder_;
};

TEST_F(Scores, SectionsComeBackWithFillsAndPlayersTiming) {
  constexpr int kKick = 36;
  constexpr int kSnare = 38;
  // At 60 beats a minute a beat lasts 1 s, so seconds and beats are the same number. The first
  // section fills beats 0 to 4, its repeat 4 to 8 and the last bar 8 to 10, which makes the 10 s.
  constexpr std::string_view kScore =
      "clip bgm/a.ogg 60 2 loop\n"
      "back bass 90 1 3 | 1 .\n"
      "back drums 80 1 | k .\n"
      "fill drums 80 1 | s s\n"
      "bars C G\n"
      "tune flute 100 1 | c5 d5 | b4 - |\n"
      "again 1 bass 70 -12\n"
      "drop drums\n"
      "bars C\n";
  const std::vector<SoundClip> clips = Read(kScore);
  ASSERT_EQ(clips.size(), 1u);
  const SoundClip& clip = clips[0];
  EXPECT_EQ(clip.seconds, 10);
  EXPECT_EQ(clip.bar_seconds, 2);

  // Beats on which each key sounds, rounded back to the grid they were loosened from.
  std::map<int, std::vector<double>> beats;
  std::set<int> velocities;
  for (const Note& note : clip.notes) {
    EXPECT_NEAR(note.start, std::round(note.start), 0.012) << note.key;
    beats[note.key].push_back(std::round(note.start));
    velocities.insert(note.velocity);
  }
  for (auto& [key, starts] : beats) std::ranges::sort(starts);
  // The pattern alone would kick at 0, 2, 4 and 6. The fill replaces the bar at 2 with two snares,
  // the repeat comes without it, and the drums are dropped before 8.
  EXPECT_EQ(beats[kKick], (std::vector<double>{0, 4, 6})) << "the fill took the first section's last bar";
  EXPECT_EQ(beats[kSnare], (std::vector<double>{2, 3}));
  EXPECT_EQ(beats[48], (std::vector<double>{0, 4, 8})) << "the bass's pattern goes on under every section";
  EXPECT_EQ(beats[72], (std::vector<double>{0}));
  EXPECT_EQ(beats[60], (std::vector<double>{4})) << "the tune again, on the bass an octave down";
  EXPECT_EQ(beats[59], (std::vector<double>{6}));
  EXPECT_GT(velocities.size(), 3u) << "the players vary";
  EXPECT_TRUE(std::ranges::any_of(clip.notes, [](const Note& note) { return note.start != std::round(note.start); }));

  // Only the tunes ring in the hall, whoever plays them.
  const std::set<int> tune_keys = {72, 74, 71, 60, 62, 59};
  for (const Note& note : clip.notes) {
    EXPECT_EQ(note.instrument.reverb > 0, tune_keys.contains(note.key)) << note.key << " at " << note.start;
  }
  // The same score always plays the same.
  const std::vector<SoundClip> again = Read(kScore);
  // Compared exactly, without tolerance, so the loosened timing and velocities must come out the
  // same on each reading.
  EXPECT_TRUE(std::ranges::equal(again[0].notes, clip.notes, [](const Note& a, const Note& b) {
    return a.start == b.start && a.velocity == b.velocity && a.key == b.key;
  }));
}

TEST_F(Scores, AVoiceLineNumbersItsTakesAndMakesNoneThatIsLeftOut) {
  // Each "=" stands for a take that is left out but keeps its number: "hai." is the second and
  // "e?" the fourth.
  const std::vector<SoundClip> clips = Read("speaker ab 200 1 0.1 0\nsay reply = hai. = e?\n");
  std::vector<std::string> targets;
  for (const SoundClip& clip : clips) targets.push_back(clip.target);
  EXPECT_EQ(targets, (std::vector<std::string>{"voice/ab_reply02.ogg", "voice/ab_reply04.ogg"}));
}

TEST_F(Scores, FaultyCompositionsAreRefused) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"clip bgm/a.ogg 60 2\nback drums 80 1 | k .\nfill drums 80 1 | s\n", "a fill is one bar"},
      {"clip bgm/a.ogg 60 2\nback drums 80 1 | k .\nfill drums 80 2 | s s s s\n", "as many steps to a beat"},
      {"clip bgm/a.ogg 60 2\nback drums 80 1 | k .\nbars C\nfill drums 80 1 | s s\n", "no section after it"},
      {"clip bgm/a.ogg 60 2\nbars C\nagain 2\n", "no such section yet"},
      {"clip bgm/a.ogg 60 2\ndrop flute\n", "plays no pattern"},
      {"clip se/a.ogg\nsweep hiss 0 1 100 200 1\n", "a tone, a buzz, noise or a crackle"},
      {"clip se/a.ogg\nsweep noise 0 1 100 200 1 0.1 width 3\n", "options are hold, q and drive"},
  };
  for (const auto& [score, message] : cases) {
    EXPECT_THAT([&] { Read(score); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message))) << score;
  }
}

}  // namespace
}  // namespace cd::content

/*
 * Plays the notes of a clip through FluidSynth into interleaved stereo samples. Each distinct
 * instrument gets a channel, and each note becomes two events, a start and a release. The events
 * are sorted by time, and the synth renders the stretch up to each event before receiving it, so
 * notes begin and end on their exact frame.
 */
#include "content/sound/band.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fluidsynth.h>

namespace cd::content {
namespace {

constexpr double kRingSeconds = 2;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kCentre = 64;

// The order of the fields is the order of sorting, so the frame has to come first and the velocity
// second. A key struck again just as it is let go is thus released before it sounds anew.
struct Event {
  std::size_t frame = 0;
  int velocity = 0;  ///< 0 lets go, and so sorts before a note that starts on the same frame.
  int channel = 0;
  int key = 0;

  auto operator<=>(const Event&) const = default;
};

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

Settings MakeSettings() {
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.6);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  return settings;
}

void Seat(fluid_synth_t* synth, int font, int channel, const Instrument& instrument) {
  // Drum kits are chosen by bank, with preset 0; other instruments are presets of bank 0.
  const bool drums = instrument.program == Instrument::kDrumKit;
  if (fluid_synth_program_select(synth, channel, font, drums ? Instrument::kDrumKit : 0,
                                 drums ? 0 : instrument.program) != FLUID_OK) {
    throw std::runtime_error("an instrument is not in the sound font, or there are more than 16");
  }
  fluid_synth_cc(synth, channel, kPanControl, kCentre + instrument.pan);
  fluid_synth_cc(synth, channel, kReverbControl, instrument.reverb);
}

}  // namespace

Audio PlayNotes(const SoundClip& clip) {
  const Settings settings = MakeSettings();
  // Declared after the settings and so destroyed before them, as the synth uses them while it
  // lives.
  const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
  const int font = fluid_synth_sfload(synth.get(), CD_SOUND_FONT, 0);
  if (font == FLUID_FAILED) throw std::runtime_error(CD_SOUND_FONT " cannot be read");

  std::map<Instrument, int> channels;
  std::vector<Event> events;
  for (const Note& note : clip.notes) {
    // The size is taken before the insertion, so channels are numbered from 0 in order of first
    // use. A known instrument keeps its channel and is not seated again.
    const auto [seat, added] = channels.emplace(note.instrument, channels.size());
    if (added) Seat(synth.get(), font, seat->second, note.instrument);
    events.push_back({FramesIn(note.start), note.velocity, seat->second, note.key});
    events.push_back({FramesIn(note.start + note.length), 0, seat->second, note.key});
  }
  std::ranges::sort(events);

  // The extra seconds let the last notes and the reverb die away.
  const std::size_t frames = FramesIn(clip.seconds + kRingSeconds);
  Audio audio{2, std::vector<float>(2 * frames)};
  std::size_t done = 0;
  const auto render_to = [&](std::size_t frame) {
    float* out = audio.samples.data() + 2 * done;
    // Left and right share one buffer: they start at offsets 0 and 1 and each moves on by 2.
    if (frame > done) fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
    done = frame;
  };
  for (const Event& event : events) {
    render_to(event.frame);
    // A velocity of 0 counts as a release, so one call serves both kinds of event.
    fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
  }
  render_to(frames);
  return audio;
}

// Keeps nothing but what the library may set up for itself when a synth is made.
void PrepareBand() {
  const Settings settings = MakeSettings();
  const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
}

}  // namespace cd::content

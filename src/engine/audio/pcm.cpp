/*
 * Turns the bytes of Ogg Vorbis and WAV clips into samples, with an SDL audio stream converting
 * channels and rate. `Decode` does a whole clip at once. A `PcmStream` works on demand instead:
 * `Read` calls `DecodeMore` until the converter holds enough, and that pushes one block of Vorbis
 * frames through `PutPlanar`. Both ways read Vorbis from memory, through callbacks that stand in
 * for a file.
 */
#include "engine/audio/pcm.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

namespace cd {
namespace {

constexpr int kDecodeFrames = 1024;

/// Bytes in memory read as a file.
struct MemoryFile {
  // Not owned, so the clip must outlive the reader.
  std::string_view bytes;
  std::size_t at = 0;
};

// Works like fread: with 10 bytes left, a request for 3 items of 4 copies all 10 and returns 2.
// `at` must not pass the end, or the unsigned subtraction would wrap; `SeekMemory` keeps to that.
std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
  auto& file = *static_cast<MemoryFile*>(source);
  const std::size_t length = std::min(size * count, file.bytes.size() - file.at);
  std::memcpy(into, file.bytes.data() + file.at, length);
  file.at += length;
  return size > 0 ? length / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(source);
  const auto base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(file.at)
                    : whence == SEEK_END ? static_cast<ogg_int64_t>(file.bytes.size())
                                         : 0;
  // The end itself is a valid place, which vorbisfile seeks to when it measures the file. A
  // refused seek leaves `at` where it was.
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(file.bytes.size())) return -1;
  file.at = static_cast<std::size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

constexpr ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

/// Takes `frames` planar frames of the file's channels into `converter`, interleaved.
void PutPlanar(SDL_AudioStream* converter, float** planes, int channels, long frames, std::vector<float>& interleaved) {
  interleaved.resize(static_cast<std::size_t>(frames * channels));
  for (long frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel)
      interleaved[frame * channels + channel] = planes[channel][frame];
  }
  SDL_AudioStreamPut(converter, interleaved.data(), static_cast<int>(interleaved.size() * sizeof(float)));
}

void TakeAll(SDL_AudioStream* converter, Pcm& pcm) {
  // The converter holds back samples while it resamples; without the flush the clip's tail would
  // be missing from the count.
  SDL_AudioStreamFlush(converter);
  const int bytes = SDL_AudioStreamAvailable(converter);
  pcm.samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
  SDL_AudioStreamGet(converter, pcm.samples.data(), bytes);
}

std::shared_ptr<const Pcm> DecodeVorbis(const AudioClip& clip, int rate) {
  MemoryFile memory{clip.bytes()};
  OggVorbis_File file;
  if (ov_open_callbacks(&memory, &file, nullptr, 0, kMemoryCallbacks) != 0) return nullptr;
  const vorbis_info* info = ov_info(&file, -1);
  SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info->channels),
                                                  static_cast<int>(info->rate), AUDIO_F32SYS, kMixChannels, rate);
  auto pcm = std::make_shared<Pcm>();
  if (converter) {
    float** planes = nullptr;
    int section = 0;
    std::vector<float> interleaved;
    for (long frames; (frames = ov_read_float(&file, &planes, kDecodeFrames, &section)) > 0;)
      PutPlanar(converter, planes, info->channels, frames, interleaved);
    TakeAll(converter, *pcm);
    SDL_FreeAudioStream(converter);
  }
  // `info` belongs to `file`, so this comes after its last use.
  ov_clear(&file);
  return converter ? pcm : nullptr;
}

std::shared_ptr<const Pcm> DecodeWave(const AudioClip& clip, int rate) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* reader = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
  // `freesrc` makes SDL close the reader on failure too, so the early return has nothing to free.
  if (!SDL_LoadWAV_RW(reader, /*freesrc=*/1, &format, &buffer, &length)) return nullptr;
  SDL_AudioStream* converter =
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, kMixChannels, rate);
  auto pcm = std::make_shared<Pcm>();
  if (converter) {
    SDL_AudioStreamPut(converter, buffer, static_cast<int>(length));
    TakeAll(converter, *pcm);
    SDL_FreeAudioStream(converter);
  }
  SDL_FreeWAV(buffer);
  return converter ? pcm : nullptr;
}

}  // namespace

// The first four bytes decide, not a name or extension.
std::shared_ptr<const Pcm> Decode(const AudioClip& clip, int rate) {
  if (clip.bytes().starts_with("OggS")) return DecodeVorbis(clip, rate);
  if (clip.bytes().starts_with("RIFF")) return DecodeWave(clip, rate);
  return nullptr;
}

std::unique_ptr<PcmStream> PcmStream::Open(std::shared_ptr<AudioClip> clip, int rate, bool loop) {
  if (!clip || !clip->bytes().starts_with("OggS")) return nullptr;
  // vorbisfile keeps this object's address as its source, so the stream must stay at one place on
  // the heap; handing over the `unique_ptr` does not move it.
  std::unique_ptr<PcmStream> stream(new PcmStream);
  stream->clip_ = std::move(clip);
  stream->loop_ = loop;
  stream->file_ = std::make_unique<OggVorbis_File>();
  // The file reads through `read_at_`, which the stream keeps beside the clip.
  static constexpr ov_callbacks kStreamCallbacks = {
      [](void* into, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<PcmStream*>(source);
        MemoryFile memory{self.clip_->bytes(), self.read_at_};
        const std::size_t read = ReadMemory(into, size, count, &memory);
        self.read_at_ = memory.at;
        return read;
      },
      [](void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<PcmStream*>(source);
        MemoryFile memory{self.clip_->bytes(), self.read_at_};
        const int result = SeekMemory(&memory, offset, whence);
        self.read_at_ = memory.at;
        return result;
      },
      nullptr, [](void* source) { return static_cast<long>(static_cast<PcmStream*>(source)->read_at_); }};
  if (ov_open_callbacks(stream.get(), stream->file_.get(), nullptr, 0, kStreamCallbacks) != 0) {
    // The destructor clears `file_` if it is set, and one that failed to open must not be cleared
    // again.
    stream->file_.reset();
    return nullptr;
  }
  const vorbis_info* info = ov_info(stream->file_.get(), -1);
  stream->converter_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info->channels),
                                          static_cast<int>(info->rate), AUDIO_F32SYS, kMixChannels, rate);
  return stream->converter_ ? std::move(stream) : nullptr;
}

PcmStream::~PcmStream() {
  if (converter_) SDL_FreeAudioStream(converter_);
  if (file_) ov_clear(file_.get());
}

bool PcmStream::DecodeMore() {
  float** planes = nullptr;
  int section = 0;
  long frames = ov_read_float(file_.get(), &planes, kDecodeFrames, &section);
  // A loop rewinds without flushing the converter, so resampling runs straight from the last frame
  // into the first. It tries just once: a clip that still gives no frames ends instead of looping
  // for ever.
  if (frames <= 0 && loop_ && ov_pcm_seek(file_.get(), 0) == 0)
    frames = ov_read_float(file_.get(), &planes, kDecodeFrames, &section);
  if (frames <= 0) {
    SDL_AudioStreamFlush(converter_);
    return false;
  }
  PutPlanar(converter_, planes, ov_info(file_.get(), -1)->channels, frames, interleaved_);
  return true;
}

std::size_t PcmStream::Read(std::span<float> out) {
  // Counted in bytes: 512 stereo frames are 4096. After the last block `ended_` stays set, and
  // later calls drain what the converter still holds, then give 0.
  const int wanted = static_cast<int>(out.size_bytes());
  while (!ended_ && SDL_AudioStreamAvailable(converter_) < wanted) ended_ = !DecodeMore();
  // SDL reports failure as -1, which counts as no frames.
  const int got = std::max(0, SDL_AudioStreamGet(converter_, out.data(), wanted));
  return static_cast<std::size_t>(got) / (sizeof(float) * kMixChannels);
}

}  // namespace cd

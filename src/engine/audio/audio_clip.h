// A sound in its file form, WAV or Ogg Vorbis. It is decoded only if it is ever really played.
#pragma once

#include <memory>
#include <string>

namespace cd {

class AudioClip {
 public:
  /// Null when the bytes are no sound.
  static std::shared_ptr<AudioClip> Load(std::string name, std::string bytes);

  const std::string& name() const { return name_; }
  const std::string& bytes() const { return bytes_; }
  double seconds() const { return seconds_; }

 private:
  AudioClip() = default;

  std::string name_;
  std::string bytes_;
  double seconds_ = 0.0;
};

}  // namespace cd

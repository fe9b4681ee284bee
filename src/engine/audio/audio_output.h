// The sound device. It opens at the first sound of a run that is not stepped; without one the game plays on in silence.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound_data.h"

namespace Engine {

class AudioDevice;

// Keeps the sound libraries' own messages off the console, where they would speak of a missing sound card at every
// start; the game says so itself in one line. Call it before the first sound, while the program has no other thread.
void QuietenSoundLibraries();

// One sound on the device, which falls silent when this is destroyed. It begins paused.
class Voice {
 public:
  // Null when there is no device, the device is full, or the sound is damaged (which is logged).
  static std::unique_ptr<Voice> Create(const std::shared_ptr<const SoundData>& sound);

  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Configure(float gain, float pitch, bool loop);
  void SetPlaying(bool playing);
  void Seek(float seconds);
  float Position() const;
  bool HasEnded() const;

 private:
  Voice(std::shared_ptr<AudioDevice> device, std::shared_ptr<const unsigned> buffer, unsigned source);

  std::shared_ptr<AudioDevice> device_;
  std::shared_ptr<const unsigned> buffer_;
  unsigned source_;
};

// Stands in for the speakers, so that a test can listen to the mix. Make it before the first sound.
class AudioRecorder {
 public:
  static constexpr int kRate = 44100;

  AudioRecorder();

  // Lets that much time pass on the device and gives what was heard, as interleaved stereo.
  std::vector<int16_t> Record(float seconds);

 private:
  std::shared_ptr<AudioDevice> device_;
};

}  // namespace Engine

// Plays one clip at a time. With no sound device it keeps time all the same, so the game behaves alike.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

enum class AudioRolloff { Logarithmic, Linear };

// Marks where sound is heard. All sound is flat, so it has nothing to do.
class AudioListener : public Component {};

class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 3;

  Handle<AudioClip> Clip() const { return clip_; }
  // Stops what is playing.
  void SetClip(Handle<AudioClip> clip);

  // Starts at the position that was set or paused at; a source that is playing starts over. Does nothing without a
  // clip.
  void Play();
  void Play(Handle<AudioClip> clip);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // Seconds into the clip; 0 again once it has ended or was stopped.
  float Position() const { return position_; }
  void SetPosition(float seconds);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return mute_; }
  void SetMuted(bool mute);
  bool Loops() const { return loop_; }
  void SetLoop(bool loop);
  // Zero holds the position and less runs it backwards; neither is heard.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  bool playOnStart = false;
  // Only stored.
  int priority = 128;
  float spatialBlend = 0;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;

  MORVATH_COMPONENT(Component, clip_, volume_, mute_, loop_, pitch_, playOnStart)

 private:
  enum class State { Stopped, Playing, Paused };

  void OnStart() override;
  void OnDisabled() override { Stop(); }
  void OnUpdate() override;
  void RefreshVoice();

  Handle<AudioClip> clip_;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  float pitch_ = 1;

  State state_ = State::Stopped;
  float position_ = 0;
  std::shared_ptr<const SoundData> sound_;  // outlives a clip that is unloaded while it plays
  std::unique_ptr<Voice> voice_;
};

}  // namespace Engine

/*
 * Keeps the playing state and the position, while a voice, if there is one, makes the sound.
 * Changes of volume, mute, loop and pitch go through RefreshVoice, which creates, adjusts or drops
 * the voice. OnUpdate then copies the position from the voice, or advances it by unscaled time
 * without one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"

namespace Engine {

void AudioSource::SetClip(Handle<AudioClip> clip) {
  Stop();
  clip_ = clip;
  sound_ = clip ? clip->Data() : nullptr;
}

void AudioSource::Play() {
  if (clip_) sound_ = clip_->Data();
  if (!sound_) return;
  if (IsPlaying() || position_ >= sound_->Seconds()) Stop();
  voice_.reset();
  state_ = State::Playing;
  RefreshVoice();
}

void AudioSource::Play(Handle<AudioClip> clip) {
  SetClip(clip);
  Play();
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  voice_.reset();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  if (voice_) voice_->SetPlaying(false);
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  state_ = State::Playing;
  // A voice that ran out before the pause is not started again; the next OnUpdate sees its end and
  // stops the source.
  voice_ && !voice_->HasEnded() ? voice_->SetPlaying(true) : RefreshVoice();
}

void AudioSource::SetPosition(float seconds) {
  position_ = std::max(seconds, 0.0F);
  if (voice_) voice_->Seek(position_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  RefreshVoice();
}

void AudioSource::SetMuted(bool mute) {
  mute_ = mute;
  RefreshVoice();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  RefreshVoice();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  RefreshVoice();
}

void AudioSource::OnStart() {
  if (playOnStart && state_ == State::Stopped) Play();
}

// The device's clock is followed when there is one, because a slow frame must not cut a sound short.
void AudioSource::OnUpdate() {
  if (!IsPlaying()) return;
  if (voice_) {
    position_ = voice_->Position();
    if (voice_->HasEnded()) Stop();
    return;
  }
  const float length = sound_->Seconds();
  position_ += Time::UnscaledDelta() * pitch_;
  if (position_ >= 0 && position_ < length) return;
  if (!loop_) return Stop();
  // The floor wraps both ways: in a clip of 4 seconds, 4.5 becomes 0.5, and -0.5 played backwards
  // becomes 3.5.
  position_ -= std::floor(position_ / length) * length;
}

void AudioSource::RefreshVoice() {
  // The position outlives the voice, so a later positive pitch makes a new one that continues from
  // there.
  if (pitch_ <= 0) return voice_.reset();
  const bool starts = !voice_ && IsPlaying();
  if (starts) voice_ = Voice::Create(sound_);
  if (!voice_) return;
  voice_->Configure(mute_ ? 0 : volume_, pitch_, loop_);
  if (!starts) return;
  voice_->Seek(position_);
  voice_->SetPlaying(true);
}

}  // namespace Engine

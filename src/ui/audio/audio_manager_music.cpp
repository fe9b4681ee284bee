// The audio manager's music channel.

#include "engine/core/frame_time.h"
#include "ui/audio/audio_manager.h"

namespace Tavix {
namespace {

constexpr float kSilent = 0.001F;

void PlayMusicFromSource(AudioSource& source, Handle<AudioClip> clip, float playbackPos, float pitch) {
  source.SetClip(clip);
  source.SetPosition(playbackPos);
  source.SetPitch(pitch);
  source.Play();
}

}  // namespace

// At full time this is the whole volume, at zero it is silence: with 1.5 of 2 seconds left and a
// volume of 0.8 it gives 0.6. The clamp covers a time that has run past either end.
float AudioManager::Transition::FadedVolume() const {
  return std::clamp(time / duration, 0.0F, 1.0F) * volume;
}

void AudioManager::PlayBGM(Handle<AudioClip> clip, const MusicOptions& options) {
  // currentClip_ changes only when a new track has taken over, so during a fade it is still the
  // old one.
  if (!clip || clip == currentClip_) return;
  if (options.transition == MusicTransition::Swift || options.transitionDuration <= 0 || !currentClip_) {
    PlayBackgroundMusic(clip, options.playbackPos, options.pitch);
    return SetMusicVolume(options.volume.value_or(musicVolume_));
  }
  if (transition_) return Log::Warning("尝试在背景音乐仍处于活动状态时对背景音乐执行过渡效果");

  // Time starts at the full duration and is counted down. The volume is remembered here because
  // the fade sets the source's volume directly and leaves musicVolume_ alone.
  transition_ = {clip, options.transition, options.transitionDuration, options.transitionDuration, musicVolume_};
  if (options.transition != MusicTransition::CrossFade) return;
  crossfadeSource_ = GetObject().AddComponent<AudioSource>();
  ConfigureMusicAudioSource(*crossfadeSource_);
  // Has to follow the configuring, which sets the full music volume; the new track would otherwise
  // start loud.
  crossfadeSource_->SetVolume(0);
  crossfadeSource_->priority = 0;
  PlayMusicFromSource(*crossfadeSource_, clip, 0, options.pitch);
}

// Path and options are taken by value, since the coroutine still needs them after it has waited
// for the clip. A load that yields no clip changes nothing.
Task<> AudioManager::PlayBGM(std::string clipPath, MusicOptions options, AudioLoadType loadType) {
  PlayBGM(co_await LoadClip(loadType, std::move(clipPath)), options);
}

void AudioManager::StopBGM() {
  if (IsMusicPlaying()) musicSource_->Stop();
}

void AudioManager::SetMusicOn(bool on) {
  musicOn_ = on;
  musicSource_->SetMuted(!on);
}

void AudioManager::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
  Guard([this] { musicSource_->SetVolume(musicVolume_); });
}

void AudioManager::ConfigureMusicAudioSource(AudioSource& source) const {
  source.rolloff = AudioRolloff::Linear;
  source.SetLoop(true);
  source.SetVolume(musicVolume_);
  source.SetMuted(!musicOn_);
}

// The clip becomes the current one only if the guarded start succeeds, but a running transition
// ends either way. This is also how a swift change cuts a fade short.
void AudioManager::PlayBackgroundMusic(Handle<AudioClip> clip, float playbackPos, float pitch) {
  if (Guard([&] { PlayMusicFromSource(*musicSource_, clip, playbackPos, pitch); })) currentClip_ = clip;
  EndTransition();
}

void AudioManager::EndTransition() {
  transition_.reset();
  DestroyImmediate(std::exchange(crossfadeSource_, nullptr));
}

void AudioManager::AdvanceTransition() {
  if (!transition_) return;
  if (!transition_->nextClip) {
    // The new track was unloaded on the way.
    SetMusicVolume(transition_->volume);
    return EndTransition();
  }
  transition_->kind == MusicTransition::CrossFade ? CrossFadeBackgroundMusic() : FadeOutFadeInBackgroundMusic();
}

void AudioManager::CrossFadeBackgroundMusic() {
  transition_->time -= Time::Delta();
  musicSource_->SetVolume(transition_->FadedVolume());
  // The two volumes add up to the transition's: of 0.8, when the old track is at 0.6 the new one
  // is at 0.2.
  crossfadeSource_->SetVolume(transition_->volume - musicSource_->Volume());
  // SetMusicOn reaches only the main source, so its mute is copied at each step.
  crossfadeSource_->SetMuted(musicSource_->IsMuted());
  if (musicSource_->Volume() > kSilent) return;
  // Must come before the hand-over, which ends the transition and with it the stored volume and
  // the second source. The main source then carries on from the second one's position.
  SetMusicVolume(transition_->volume);
  PlayBackgroundMusic(transition_->nextClip, crossfadeSource_->Position(), crossfadeSource_->Pitch());
}

// One source plays both halves, and the clip it holds tells which half is running. Time runs down
// to zero and then up again, so the whole change takes about twice the transition's duration.
void AudioManager::FadeOutFadeInBackgroundMusic() {
  const bool fadingIn = musicSource_->Clip() == transition_->nextClip;
  transition_->time += fadingIn ? Time::Delta() : -Time::Delta();
  musicSource_->SetVolume(transition_->FadedVolume());
  if (fadingIn && musicSource_->Volume() >= transition_->volume) {
    SetMusicVolume(transition_->volume);
    PlayBackgroundMusic(transition_->nextClip, musicSource_->Position(), 1);
  } else if (!fadingIn && musicSource_->Volume() <= kSilent) {
    // The last step may have left time a little above or below zero; the way up has to start from
    // exactly zero.
    transition_->time = 0;
    musicSource_->SetVolume(0);
    PlayMusicFromSource(*musicSource_, transition_->nextClip, 0, musicSource_->Pitch());
  }
}

}  // namespace Tavix

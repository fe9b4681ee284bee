/*
 * Starts the audio manager, drives it once a frame and keeps the player's switches and volumes in
 * Preferences. OnCreated readies the music source, restores the settings through their setters and
 * then starts the coroutine that ages the effects and moves the music fades at the end of a frame.
 * The setters change the running manager alone; the Save methods write its fields out, and
 * OnDestroyed calls both.
 */
#include "ui/audio/audio_manager.h"

#include "engine/core/wait.h"
#include "engine/prefs/preferences.h"

namespace Tavix {
namespace {

constexpr const char* kBGMVolKey = "BGMVol";
constexpr const char* kSFXVolKey = "SFXVol";
// Despite their names, these two hold 1 for on.
constexpr const char* kBGMMuteKey = "BGMMute";
constexpr const char* kSFXMuteKey = "SFXMute";

}  // namespace

// The task is dropped, so the caller learns nothing of a clip that fails to load.
void PlaySound(std::string address) {
  if (const Handle<AudioManager> audio = AudioManager::Instance()) audio->PlayOneShot(std::move(address));
}

void PlayMusic(std::string address) {
  if (const Handle<AudioManager> audio = AudioManager::Instance()) audio->PlayBGM(std::move(address));
}

// Not left to the start hook: the first request comes in the very call that creates the manager.
void AudioManager::OnCreated() {
  GetObject().GetOrAddComponent<AudioListener>();
  musicSource_ = GetObject().GetOrAddComponent<AudioSource>();
  ConfigureMusicAudioSource(*musicSource_);
  // With nothing stored, the default of 1 gives music that is on and at full volume; effects start
  // likewise.
  SetMusicOn(Preferences::GetInt(kBGMMuteKey, 1) != 0);
  SetMusicVolume(Preferences::GetFloat(kBGMVolKey, 1));
  SetSoundOn(Preferences::GetInt(kSFXMuteKey, 1) != 0);
  SetSoundVolume(Preferences::GetFloat(kSFXVolKey, 1));
  StartCoroutine(TickEveryFrame());
}

void AudioManager::OnDestroyed() {
  SaveAllPreferences();
}

Routine AudioManager::TickEveryFrame() {
  while (true) {
    co_await WaitForEndOfFrame();
    Guard([this] { ManageSoundEffects(); });
    Guard([this] { AdvanceTransition(); });
  }
}

void AudioManager::SetMasterMute(bool mute) {
  SetMusicOn(!mute);
  SetSoundOn(!mute);
}

void AudioManager::SaveBGMPreferences() const {
  Preferences::SetInt(kBGMMuteKey, musicOn_ ? 1 : 0);
  Preferences::SetFloat(kBGMVolKey, musicVolume_);
  Preferences::Save();
}

void AudioManager::SaveSFXPreferences() const {
  Preferences::SetInt(kSFXMuteKey, soundFxOn_ ? 1 : 0);
  Preferences::SetFloat(kSFXVolKey, soundFxVolume_);
  Preferences::Save();
}

void AudioManager::SaveAllPreferences() const {
  SaveSFXPreferences();
  SaveBGMPreferences();
}

void AudioManager::ClearAllPreferences() {
  // Only the stored values go. A living manager keeps its fields, and writes them back when it is
  // destroyed.
  for (const char* key : {kBGMVolKey, kSFXVolKey, kBGMMuteKey, kSFXMuteKey}) Preferences::DeleteKey(key);
  Preferences::Save();
}

}  // namespace Tavix

// All the game's sound: one music channel, any number of effects, and the player's switches and volumes.
//
//   PlaySound("SFX/Win.mp3");
//   PlayMusic("BGM/Game_BGM.mp3");
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "framework/singleton/component_singleton.h"
#include "ui/audio/sound_effect.h"

namespace Tavix {

// By address. They do nothing once the game is quitting.
void PlaySound(std::string address);
void PlayMusic(std::string address);

enum class MusicTransition { Swift, LinearFade, CrossFade };
enum class AudioLoadType { Res, ByAddress, Url };

struct MusicOptions {
  MusicTransition transition = MusicTransition::Swift;
  float transitionDuration = 1;
  std::optional<float> volume;  // none keeps the music volume; a fade ignores it
  float pitch = 1;
  float playbackPos = 0;
};

struct SfxOptions {
  Vec2 worldPos;
  float volume = 1;  // relative to the effects volume
  float pitch = 1;
  bool singleton = false;  // asking for its clip again prolongs it instead of doubling it; not for one-shots
  Action<> callback;       // runs when the effect finishes by itself
};

class AudioManager : public ComponentSingleton<AudioManager> {
 public:
  struct PlayListItem {
    std::string keyOrPath;
    Handle<AudioClip> clip;
    AudioLoadType loadType = AudioLoadType::ByAddress;
    AssetHandle<> load;  // keeps a clip from the resources folder
  };

  // Music. Asking for the current track is ignored, even when it is stopped.

  void PlayBGM(Handle<AudioClip> clip, const MusicOptions& options = {});
  Task<> PlayBGM(std::string clipPath, MusicOptions options = {}, AudioLoadType loadType = AudioLoadType::ByAddress);
  void StopBGM();
  void PauseBGM() { musicSource_->Pause(); }
  void ResumeBGM() { musicSource_->UnPause(); }
  Handle<AudioClip> CurrentBGMClip() const { return currentClip_; }
  bool IsMusicPlaying() const { return musicSource_ && musicSource_->IsPlaying(); }

  // Effects. Each gives its source, which tests as null once the effect is over. A negative `repeat` is endless.

  Handle<AudioSource> PlayOneShot(Handle<AudioClip> clip, SfxOptions options = {});
  Handle<AudioSource> PlaySFX(Handle<AudioClip> clip, float duration, const SfxOptions& options = {});
  Handle<AudioSource> RepeatSFX(Handle<AudioClip> clip, int repeat, const SfxOptions& options = {});
  Task<Handle<AudioSource>> PlayOneShot(std::string clipPath, SfxOptions options = {},
                                        AudioLoadType loadType = AudioLoadType::ByAddress);
  Task<Handle<AudioSource>> PlaySFX(std::string clipPath, float duration, SfxOptions options = {},
                                    AudioLoadType loadType = AudioLoadType::ByAddress);
  Task<Handle<AudioSource>> RepeatSFX(std::string clipPath, int repeat, SfxOptions options = {},
                                      AudioLoadType loadType = AudioLoadType::ByAddress);
  void StopSFX(Handle<AudioSource> source);
  void StopAllSFX();
  void PauseAllSFX();
  void ResumeAllSFX();
  // -1 when there is none.
  int IndexOfSoundFxPool(std::string_view sfxName, bool singleton = false) const;
  const std::vector<Handle<SoundEffect>>& SFXPool() const { return sfxPool_; }

  // Switches and volumes. A change is stored only by a Save…, or when the manager is destroyed.

  bool IsMusicOn() const { return musicOn_; }
  void SetMusicOn(bool on);
  float MusicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);
  bool IsSoundOn() const { return soundFxOn_; }
  void SetSoundOn(bool on);
  float SoundVolume() const { return soundFxVolume_; }
  void SetSoundVolume(float volume);
  bool IsMasterMute() const { return !musicOn_ && !soundFxOn_; }
  void SetMasterMute(bool mute);

  void SaveBGMPreferences() const;
  void SaveSFXPreferences() const;
  void SaveAllPreferences() const;
  static void ClearAllPreferences();

  // Loading. The playlist only records loaded clips, so that each is released the way it came.

  Task<Handle<AudioClip>> LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist = true);
  Task<Handle<AudioClip>> LoadClipFromRes(std::string path, bool addToPlaylist = true);
  Task<Handle<AudioClip>> LoadClipFromAddress(std::string key, bool addToPlaylist = true);
  // The encoding is recognised from the content.
  Task<Handle<AudioClip>> LoadClipFromUrl(std::string audioUrl, bool addToPlaylist = true);

  const std::vector<PlayListItem>& Playlist() const { return playlist_; }
  // Answers false for a clip that is missing or listed already.
  bool AddToPlaylist(PlayListItem item);
  Handle<AudioClip> GetClipFromPlaylist(std::string_view clipName) const;
  void RemoveFromPlaylist(Handle<AudioClip> clip);
  void LoadPlaylistFromRes(const std::string& path, bool overwrite);
  void EmptyPlaylist();

 private:
  struct Transition {
    Handle<AudioClip> nextClip;
    MusicTransition kind;
    float duration;
    float time;    // within the current fade
    float volume;  // where it ends

    float FadedVolume() const;
  };

  void OnCreated() override;
  void OnDestroyed() override;
  Routine TickEveryFrame();

  void ConfigureMusicAudioSource(AudioSource& source) const;
  void PlayBackgroundMusic(Handle<AudioClip> clip, float playbackPos, float pitch);
  void AdvanceTransition();
  void CrossFadeBackgroundMusic();
  void FadeOutFadeInBackgroundMusic();
  void EndTransition();

  Handle<AudioSource> ProlongOrStart(Handle<AudioClip> clip, float duration, bool loop, const SfxOptions& options);
  Handle<AudioSource> CreateSoundFx(Handle<AudioClip> clip, float duration, bool loop, const SfxOptions& options);
  void ManageSoundEffects();
  void Retire(Handle<SoundEffect> effect);
  void Discard(Handle<SoundEffect> effect);
  void ApplySoundSettings();

  bool musicOn_ = true;
  float musicVolume_ = 1;
  bool soundFxOn_ = true;
  float soundFxVolume_ = 1;

  Handle<AudioSource> musicSource_;
  Handle<AudioSource> crossfadeSource_;
  Handle<AudioClip> currentClip_;
  std::optional<Transition> transition_;

  std::vector<Handle<SoundEffect>> sfxPool_;  // in order of creation
  Handle<SceneObject> effectTemplate_;
  std::vector<PlayListItem> playlist_;
};

}  // namespace Tavix

// The audio manager's sound effects.

#include <limits>

#include "engine/core/frame_time.h"
#include "framework/pool/object_pool_manager.h"
#include "ui/audio/audio_manager.h"

namespace Tavix {
namespace {

// An effect that has lost its source counts as finished. A paused one is kept, whatever IsPlaying
// would answer. A looping source does not stop by itself, so Time ends it; one that does not loop
// plays to its end, even when Time has run out before.
bool HasFinished(const SoundEffect& effect) {
  if (!effect.Source) return true;
  if (effect.Source->IsPaused()) return false;
  return !effect.Source->IsPlaying() || (effect.Source->Loops() && effect.Time <= 0);
}

}  // namespace

Handle<AudioSource> AudioManager::PlayOneShot(Handle<AudioClip> clip, SfxOptions options) {
  // Keeps ProlongOrStart, which looks for singletons only, from ever finding a one-shot.
  options.singleton = false;
  return clip ? CreateSoundFx(clip, clip->Length(), false, options) : nullptr;
}

Handle<AudioSource> AudioManager::PlaySFX(Handle<AudioClip> clip, float duration, const SfxOptions& options) {
  // Loops only a clip shorter than the duration. A clip of 2 seconds asked for 5 loops until Time
  // runs out; a clip of 3 seconds asked for 2 does not loop and plays through once.
  return clip && duration > 0 ? ProlongOrStart(clip, duration, clip->Length() < duration, options) : nullptr;
}

Handle<AudioSource> AudioManager::RepeatSFX(Handle<AudioClip> clip, int repeat, const SfxOptions& options) {
  // A repeat of 0 plays the clip once, and PlayOneShot answers null for a missing clip.
  if (!clip || repeat == 0) return PlayOneShot(clip, options);
  // Three repeats of a 2 second clip last 6 seconds. Infinity stays infinite however much is taken
  // from it, so an endless effect never runs out.
  const float duration =
      repeat > 0 ? clip->Length() * static_cast<float>(repeat) : std::numeric_limits<float>::infinity();
  return ProlongOrStart(clip, duration, true, options);
}

Task<Handle<AudioSource>> AudioManager::PlayOneShot(std::string clipPath, SfxOptions options, AudioLoadType loadType) {
  // A clip that failed to load arrives as null, and the overload for clips then gives a null
  // source. The same holds for the two methods below.
  co_return PlayOneShot(co_await LoadClip(loadType, std::move(clipPath)), options);
}

Task<Handle<AudioSource>> AudioManager::PlaySFX(std::string clipPath, float duration, SfxOptions options,
                                                AudioLoadType loadType) {
  co_return PlaySFX(co_await LoadClip(loadType, std::move(clipPath)), duration, options);
}

Task<Handle<AudioSource>> AudioManager::RepeatSFX(std::string clipPath, int repeat, SfxOptions options,
                                                  AudioLoadType loadType) {
  co_return RepeatSFX(co_await LoadClip(loadType, std::move(clipPath)), repeat, options);
}

Handle<AudioSource> AudioManager::ProlongOrStart(Handle<AudioClip> clip, float duration, bool loop,
                                                 const SfxOptions& options) {
  // Any running singleton of this clip is prolonged, even when the new request is not for a
  // singleton itself. The rest of the new options, its callback included, is then ignored.
  const int index = IndexOfSoundFxPool(clip->Name(), true);
  if (index < 0) return CreateSoundFx(clip, duration, loop, options);
  SoundEffect& effect = *sfxPool_[index];
  // The time left is set anew and not added to: with 1 second left, a request for 3 leaves 3, not
  // 4.
  effect.Duration = effect.Time = duration;
  return effect.Source;
}

Handle<AudioSource> AudioManager::CreateSoundFx(Handle<AudioClip> clip, float duration, bool loop,
                                                const SfxOptions& options) {
  if (!effectTemplate_) effectTemplate_ = SceneObject::Create("TempAudio", &GetObject());
  const Handle<SceneObject> object = ObjectPoolManager::Instance()->Spawn(effectTemplate_, &GetObject());
  object->Transform().SetWorldPosition(options.worldPos);

  // Added afresh each time, because Retire destroys the source before it recycles the object.
  const Handle<AudioSource> source = object->AddComponent<AudioSource>();
  source->SetLoop(loop);
  source->SetMuted(!soundFxOn_);
  source->SetVolume(soundFxVolume_ * options.volume);
  source->SetPitch(options.pitch);
  source->Play(clip);

  // A recycled object may still carry its SoundEffect from an earlier sound, so every field set
  // below must be set again for each use.
  const Handle<SoundEffect> effect = sfxPool_.emplace_back(object->GetOrAddComponent<SoundEffect>());
  effect->Source = source;
  effect->ClipName = clip->Name();
  effect->Length = clip->Length();
  // Kept without the effects volume, so that ApplySoundSettings can work from it at any later
  // change: 0.8 at an effects volume of 0.5 plays at 0.4, and at 1 it is back at 0.8.
  effect->OriginalVolume = options.volume;
  effect->Duration = effect->Time = duration;
  effect->Singleton = options.singleton;
  effect->Callback = options.callback;
  return source;
}

int AudioManager::IndexOfSoundFxPool(std::string_view sfxName, bool singleton) const {
  const auto found = std::ranges::find_if(sfxPool_, [&](const Handle<SoundEffect>& effect) {
    return effect && effect->ClipName == sfxName && effect->Singleton == singleton;
  });
  return found == sfxPool_.end() ? -1 : static_cast<int>(found - sfxPool_.begin());
}

// One effect finishes in a frame, the newest first.
void AudioManager::ManageSoundEffects() {
  // The loop below dereferences each handle, so those whose effect was destroyed elsewhere must go
  // first.
  std::erase(sfxPool_, nullptr);
  Handle<SoundEffect> finished;
  for (const Handle<SoundEffect>& effect : sfxPool_) {
    // Time runs only while the source plays, so a pause does not shorten the effect, and it
    // ignores the game's time scale.
    if (effect->Source && effect->Source->IsPlaying()) effect->Time -= Time::UnscaledDelta();
    if (HasFinished(*effect)) finished = effect;
  }
  if (finished) Retire(finished);
}

void AudioManager::Retire(Handle<SoundEffect> effect) {
  // Read first, since the clip cannot be reached once the source is destroyed.
  const Handle<AudioClip> clip = effect->Source ? effect->Source->Clip() : nullptr;
  // The object is used again but its source is not, so a handle that a caller kept cannot reach a later sound.
  DestroyImmediate(effect->Source);
  std::erase(sfxPool_, effect);
  // The effect has left the pool by now, so a callback that starts or stops sounds does not meet
  // it. The exchange leaves no callback behind on the object that is recycled next.
  Guard(std::exchange(effect->Callback, nullptr));
  ObjectPoolManager::Instance()->Recycle(&effect->GetObject());
  RemoveFromPlaylist(clip);
}

// Ends an effect early: its callback does not run, and its object is destroyed instead of going
// back to the object pool.
void AudioManager::Discard(Handle<SoundEffect> effect) {
  if (!effect) return;
  if (effect->Source) RemoveFromPlaylist(effect->Source->Clip());
  DestroyImmediate(&effect->GetObject());
}

void AudioManager::StopSFX(Handle<AudioSource> source) {
  const Handle<SoundEffect> effect = source ? source->GetComponent<SoundEffect>() : nullptr;
  // Only an effect still in the pool is discarded, so a second stop does nothing.
  if (effect && std::erase(sfxPool_, effect) > 0) Discard(effect);
}

void AudioManager::StopAllSFX() {
  // Empties the pool before discarding, so the loop walks a list that nothing else can change.
  for (const Handle<SoundEffect>& effect : std::exchange(sfxPool_, {})) Discard(effect);
  if (effectTemplate_) ObjectPoolManager::Instance()->RemovePool(effectTemplate_);
}

void AudioManager::PauseAllSFX() {
  for (const Handle<SoundEffect>& effect : sfxPool_) effect->Source->Pause();
}

void AudioManager::ResumeAllSFX() {
  for (const Handle<SoundEffect>& effect : sfxPool_) effect->Source->UnPause();
}

void AudioManager::SetSoundOn(bool on) {
  soundFxOn_ = on;
  ApplySoundSettings();
}

void AudioManager::SetSoundVolume(float volume) {
  soundFxVolume_ = std::clamp(volume, 0.0F, 1.0F);
  ApplySoundSettings();
}

void AudioManager::ApplySoundSettings() {
  for (const Handle<SoundEffect>& effect : sfxPool_) {
    // A handle can be null here until ManageSoundEffects next clears the pool.
    if (!effect || !effect->Source) continue;
    effect->Source->SetVolume(effect->OriginalVolume * soundFxVolume_);
    effect->Source->SetMuted(!soundFxOn_);
  }
}

}  // namespace Tavix

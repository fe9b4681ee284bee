/*
 * Mutes the audio sources found at creation by the switches as they stand then, and pauses the
 * background music until destruction.
 */
#include "minigames/core/mini_game_audio.h"

namespace Game {

void MiniGameAudio::OnCreated() {
  manager_ = AudioManager::Instance();
  manager_->PauseBGM();
  for (const Handle<AudioSource> source : GetObject().GetComponentsInChildren<AudioSource>(Search::IncludeInactive)) {
    source->SetMuted(source->Loops() ? !manager_->IsMusicOn() : !manager_->IsSoundOn());
  }
}

void MiniGameAudio::OnDestroyed() {
  if (manager_) manager_->ResumeBGM();
}

}  // namespace Game

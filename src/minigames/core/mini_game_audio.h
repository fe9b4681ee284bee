// Goes on the root of a puzzle that has audio sources of its own. They follow the player's switches, a looping one
// counting as music, and the game's music rests while the puzzle is open.
#pragma once

#include "game/namespace.h"
#include "ui/audio/audio_manager.h"

namespace Game {

class MiniGameAudio : public Component {
  void OnCreated() override;
  void OnDestroyed() override;

  Handle<AudioManager> manager_;
};

}  // namespace Game

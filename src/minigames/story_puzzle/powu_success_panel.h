// The panel of a won level, which sounds a fanfare as it appears.
#pragma once

#include "minigames/story_puzzle/powu_common.h"

namespace Game {

class PowuSuccessPanel : public Component {
 public:
  Handle<AudioSource> audioSource;
  MORVATH_COMPONENT(Component, audioSource)

 private:
  void OnStart() override { audioSource->Play(); }
};

}  // namespace Game

// The timing of a particle effect, for code that waits for one. Nothing draws it.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class ParticleEmitter : public Component {
 public:
  float duration = 0;
  float startDelay = 0;
  bool loop = false;
  MORVATH_COMPONENT(Component, duration, startDelay, loop)
};

}  // namespace Tavix

// Relays mouse buttons and touches as one kind of event, wherever on the screen they are.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

struct MouseFingerEvent {
  Vec2 position;
  int index = 0;  // the button, or the touch's place in the list of touches
};

class MouseFinger : public Component {
 public:
  Event<MouseFingerEvent> onInputBegin;
  Event<MouseFingerEvent> onInputMove;  // also in the frame of the beginning
  Event<MouseFingerEvent> onInputEnd;

 private:
  void OnUpdate() override;
  void Relay(MouseFingerEvent event, bool began, bool moved, bool ended) const;
};

}  // namespace Tavix

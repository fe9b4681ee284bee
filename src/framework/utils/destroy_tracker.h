// Tells whoever attached it when its scene object is destroyed.
#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class DestroyTracker : public Component {
 public:
  std::any Key;  // lets the listener find its record again
  Event<DestroyTracker&> onDestroyed;

 private:
  void OnDestroyed() override { onDestroyed.Invoke(*this); }
};

}  // namespace Tavix

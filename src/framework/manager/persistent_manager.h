// The scene object "PersistentRoot", which lives as long as the application.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class PersistentManager : public Component {
 public:
  // Null before Init.
  static Handle<PersistentManager> Instance();
  // Does nothing the second time.
  static void Init();
  // Start-up calls this before the first scene.
  static void OnInitialized() { Init(); }
};

}  // namespace Tavix

// The game's root container, which registers every model and system.
#pragma once

#include "framework/architecture/architecture.h"
#include "game/namespace.h"

namespace Game {

class VandArchitecture : public Architecture<VandArchitecture> {
  void Init() override;
  void RegisterModels();
  void RegisterSystems();
};

}  // namespace Game

// Makes its scene object survive scene loads.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class KeptAcrossScenes : public Component {
  void OnCreated() override { GetObject().survivesSceneLoads = true; }
};

}  // namespace Tavix

// Answers the engine's requests for atlases, so that an atlas in use is a tracked load of the resource manager.
#pragma once

#include <string>

#include "engine/assets/sprite_atlas.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class SpriteAtlasBindingManager : public Component {
 public:
  // Call once at start-up, before the first scene.
  static void OnInitialized();

  void RequestAtlas(std::string atlasName, Action<Handle<SpriteAtlas>> callback);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Tavix

// The root of the story puzzle's scene. A reset swaps the level in play for a fresh copy.
#pragma once

#include "engine/scene/component.h"
#include "game/namespace.h"

namespace Game {

class LevelMgr : public Component {
 public:
  Handle<SceneObject> levelObj, curLevelObj;
  MORVATH_COMPONENT(Component, levelObj, curLevelObj)

 private:
  void OnStart() override;
  void GameReset();
};

}  // namespace Game

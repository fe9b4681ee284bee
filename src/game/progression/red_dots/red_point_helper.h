// A badge that shows while a node of the red-dot tree is above 0. Templates use the part `red_dot`.
#pragma once

#include "engine/widgets/text.h"
#include "game/namespace.h"
#include "game/progression/red_dots/red_dot_const.h"

namespace Game {

class RedPointHelper : public Component {
 public:
  // Moves the badge to a path that is known only at run time.
  void HandAddRegister(std::string path);

  std::string Path;  // without one it stays dark
  bool IsHasValue = false;
  Handle<SceneObject> RedPointObj;
  OptionalHandle<Text> RedPointValue;
  MORVATH_COMPONENT(Component, Path, IsHasValue, RedPointObj, RedPointValue)

 private:
  void OnEnabled() override { Listen(); }
  void OnDisabled() override { StopListening(); }

  void Listen();
  void StopListening();
  void RedPointCallBack(int value) const;
};

}  // namespace Game

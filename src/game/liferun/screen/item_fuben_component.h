// The entry to one type of dungeon. It follows that type's status, and while locked it says what would open it.
#pragma once

#include "game/liferun/dungeon/fuben_ctrl.h"
#include "game/liferun/screen/detail_bubble.h"
#include "game/liferun/screen/run_scene.h"

namespace Game {

class ItemFubenComponent : public Component {
 public:
  void Init(Handle<RunScene> scene, Handle<DetailBubble> bubble);
  // As a tap on it does.
  void OnClick();
  // Enters, after whatever question its type and the life's mode call for.
  void AskToEnter();

  cfg::FubenType type{};
  std::string title;
  std::string landscape;
  Handle<Button> BtnFuben;
  Handle<SceneObject> kSkeletonFuben, ObjFunBenLock, passedMark;
  MORVATH_COMPONENT(Component, type, title, landscape, BtnFuben, kSkeletonFuben, ObjFunBenLock, passedMark)

 private:
  void UpdateState(FuBenStatus status);
  void Enter();

  Handle<RunScene> scene_;
  Handle<DetailBubble> bubble_;
};

}  // namespace Game

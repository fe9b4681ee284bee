// The landscape that passes by, the character who walks through it, and the immortal at the character's side.
#pragma once

#include "config/core/period.h"
#include "engine/animation/skeleton_graphic.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace cfg::Immortal {
struct ImmortalCfg;
}

namespace Game {

class RunScene : public Component {
 public:
  // Sets the scene, and follows the life's age and period from then on.
  void Show();
  // The landscape of the life's mode and character.
  void SetBG();
  // By the name that its pictures and its animation share.
  void ShowLandscape(std::string_view name);
  void ShowPetAnimation();

  // Each layer holds its picture twice, side by side.
  Handle<SceneObject> kFarObj, kNearObj;
  Handle<SkeletonGraphic> scenery, kSkeletonAnim, Pet, FLSkeleton;
  MORVATH_COMPONENT(Component, kFarObj, kNearObj, scenery, kSkeletonAnim, Pet, FLSkeleton)

 private:
  void RefreshSkin();

  const cfg::Immortal::ImmortalCfg* petStage_ = nullptr;
};

}  // namespace Game

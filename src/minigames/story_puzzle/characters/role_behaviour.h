// The shivering girl. Her animator's layers are her wound, her life and her form.
#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/tween/tween.h"
#include "minigames/story_puzzle/characters/event_behaviour.h"

namespace Game {

// The other characters drive her through two public calls: the snake calls Injure when its bite
// ends, and BeginChange when it vanishes while the fire is diffused. A dropped item asks
// CheckState and is hidden if the answer is true; touches arrive through OnPointerDown.
class RoleBehaviour : public EventBehaviour, public PointerHandler {
 public:
  bool CheckState(const std::string& eventName) override;
  void OnPointerDown(const PointerEvent& event) override;
  void Injure();
  void BeginChange();

  // The position in the list tells which form is meant, so the entries must keep this order.
  std::vector<Handle<SceneObject>> bodyArray;  // in rags, changed, robed
  Handle<Image> injury, cloth, happyFaceImg;
  Handle<SceneObject> shakeLeft, shakeRight;
  Handle<AudioClip> dieClip, changeClip, winClip;
  std::vector<Handle<AudioClip>> randChatArray;
  MORVATH_COMPONENT(EventBehaviour, bodyArray, injury, cloth, happyFaceImg, shakeLeft, shakeRight, dieClip, changeClip,
                    winClip, randChatArray)

 private:
  void OnStart() override;
  void OnStateEnter(const std::string& state) override;
  bool IsRightStep(const std::string& eventName) const;
  void Shake();
  void Rejoice();
  void ChangeXiaoQing();
  void ChangeFinally();

  Tween shakeSeq_;
};

}  // namespace Game

// The snake: once woken it bites the girl, is struck with a stick, and flees into a hole.
#pragma once

#include "engine/canvas/canvas_group.h"
#include "minigames/story_puzzle/characters/event_behaviour.h"

namespace Game {

class SnakeBehaviour : public EventBehaviour {
 public:
  bool CheckState(const std::string& eventName) override;
  bool HasGone() const { return Anim().IsIn("done") || !IsActiveSelf(); }
  void HideHead() const { PeekingHead()->SetActive(false); }

  Handle<SceneObject> headImg;
  Handle<Image> gun;
  Handle<AudioClip> knockClip;
  MORVATH_COMPONENT(EventBehaviour, headImg, gun, knockClip)

 private:
  void OnStateEnter(const std::string& state) override;
  void MoveToRole();
  void Bite();
  void MoveToHole();
  void RunOff();
  void Vanish();
  // It looks out of the hole. It lies beside the snake, because it stays when the snake is hidden.
  Handle<Image> PeekingHead() const;
};

}  // namespace Game

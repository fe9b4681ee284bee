/*
 * Passes the animator's state changes to the virtual OnStateEnter, and reports steps and failures
 * as events. Characters find each other through the level above them.
 */
#include "minigames/story_puzzle/characters/event_behaviour.h"

#include "minigames/core/delay_to_invoke.h"
#include "minigames/story_puzzle/mini_game_level.h"

namespace Game {

void EventBehaviour::OnCreated() {
  Anim().onStateEnter.Add({this, &EventBehaviour::OnStateEnter});
}

void EventBehaviour::CountStep() {
  // Counted before the event goes out, so that its listeners see the new number.
  ++Global<PowuCommon>().RightStepNums;
  PowuEvents::PostNotification(PowuGameEvent::CheckGameResult, this);
}

void EventBehaviour::Fail() {
  PowuEvents::PostNotification(PowuGameEvent::GameOver, this);
}

void EventBehaviour::After(float seconds, Action<> action) {
  StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(action), seconds));
}

SceneObject& EventBehaviour::Level() const {
  return GetObject().GetComponentInParent<MiniGameLevel>()->GetObject();
}

}  // namespace Game

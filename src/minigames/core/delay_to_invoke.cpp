/*
 * Each routine waits for its condition, a delay, a predicate or the end of the frame, and then
 * calls the action once.
 */
#include "minigames/core/delay_to_invoke.h"

#include "engine/core/wait.h"

namespace Game::DelayToInvoke {

// The arguments are taken by value, so they live in the routine while it waits.
Routine DelayToInvokeDo(Action<> action, float delaySeconds) {
  co_await WaitForSeconds(delaySeconds);
  action();
}

Routine DelayToInvokeDo(Action<> action, std::function<bool()> predicate) {
  co_await WaitUntil(std::move(predicate));
  action();
}

Routine DelayToInvokeDo_EndOfFrame(Action<> action) {
  co_await WaitForEndOfFrame();
  action();
}

}  // namespace Game::DelayToInvoke

// Delayed calls, as routines for a component to run: `StartCoroutine(DelayToInvoke::DelayToInvokeDo(action, 0.5F))`.
#pragma once

#include <functional>

#include "engine/core/delegate.h"
#include "engine/core/routine.h"
#include "game/namespace.h"

namespace Game::DelayToInvoke {

Routine DelayToInvokeDo(Action<> action, float delaySeconds);
Routine DelayToInvokeDo(Action<> action, std::function<bool()> predicate);
Routine DelayToInvokeDo_EndOfFrame(Action<> action);

}  // namespace Game::DelayToInvoke

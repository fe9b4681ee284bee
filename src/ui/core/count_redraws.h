// Redraws of the counts that a screen takes from the models. While an outcome that gives or takes waits for the disk,
// they wait too, so that no screen shows a count ahead of what a kill would leave: the screen keeps the counts as they
// stood, and redraws once the write has landed.
#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "framework/namespace.h"

namespace Tavix::CountRedraws {

// From the start of a write that an outcome waits for until it lands. Holds nest.
void Hold();
void Release();

// Gives an action that asks for `redraw`: late in the frame of the ask, before the drawing, or once no hold is left.
// Asks made meanwhile run it once.
Action<> Later(Action<> redraw);

// Releases a hold when it ends, however the wait for the disk ends.
class Holding {
 public:
  Holding() { Hold(); }
  ~Holding() { Release(); }
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;
};

}  // namespace Tavix::CountRedraws

// From loaded tables and an open archive to the home screen.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game::GameStart {

// `onProgress` hears how far it is, from 0 to 1.
Task<> OnStart(Action<float> onProgress);

}  // namespace Game::GameStart

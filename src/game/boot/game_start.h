// From loaded tables and an open archive to the home screen.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "game/namespace.h"

namespace Game::GameStart {

// `onProgress` hears how far it is, from 0 to 1. `seed` seeds the luck of an account that has none yet.
Task<> OnStart(Action<float> onProgress, std::optional<std::uint64_t> seed);

}  // namespace Game::GameStart

// The game's namespace, which sees the names of the framework and the engine.
#pragma once

#include "framework/namespace.h"

namespace Game {
using namespace Tavix;
}

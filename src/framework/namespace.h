// The framework's namespace, which sees the engine's names.
#pragma once

namespace Engine {}

namespace Tavix {
using namespace Engine;
}

// Makes the engine's own components known to templates.
#pragma once

namespace Engine {

void RegisterEngineComponents();

}  // namespace Engine

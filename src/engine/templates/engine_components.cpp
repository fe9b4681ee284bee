#include "engine/templates/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterEngineComponents() {
  ComponentRegistry::Register<AudioListener, AudioSource>();
}

}  // namespace Engine

#include "engine/templates/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hole_mask.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/touch_area.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Engine {

void RegisterEngineComponents() {
  ComponentRegistry::Register<Camera, Canvas, CanvasGroup, RectMask, HoleMask, TouchArea, Image, Text, Button>();

  ComponentRegistry::Register<AudioListener, AudioSource>();
}

}  // namespace Engine

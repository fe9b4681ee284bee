/*
 * Puts the engine's component types into ComponentRegistry, where TemplateBuilder looks up the
 * component keys of a template.
 */
#include "engine/templates/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hole_mask.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/touch_area.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

namespace Engine {

// The Template constructor calls this each time, before it takes the document's declarations, so a
// repeated call must stay harmless. A type that is not registered makes a template naming it fail
// with "unknown component". Code that calls AddComponent<T> does not depend on this list, since
// ComponentType::Of makes the description from T itself.
void RegisterEngineComponents() {
  ComponentRegistry::Register<Camera, Canvas, CanvasGroup, RectMask, HoleMask, TouchArea, Image, Text, Button>();
  ComponentRegistry::Register<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter,
                              LayoutElement>();
  ComponentRegistry::Register<ScrollView, RecyclingList, Slider, Toggle, ToggleGroup, InputField, Dropdown>();
  ComponentRegistry::Register<SkeletonGraphic, Animator>();
  ComponentRegistry::Register<AudioListener, AudioSource>();
}

}  // namespace Engine

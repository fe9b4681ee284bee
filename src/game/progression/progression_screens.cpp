#include "game/progression/progression_screens.h"

#include "game/progression/red_dots/red_point_helper.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterProgressionViews() {
  ComponentRegistry::Register<RedPointHelper>();
}

}  // namespace Game

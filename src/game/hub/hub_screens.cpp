#include "game/hub/hub_screens.h"

#include "game/hub/home/elixir_button_helper.h"
#include "game/hub/home/vital_spirit_view.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterHubViews() {
  ComponentRegistry::Register<ElixirButtonHelper>();
  RegisterView<VitalSpiritView>();
}

}  // namespace Game

/*
 * Sets the run's mode and resets the soul attributes before the character screen opens, so that it
 * finds both ready.
 */
#include "game/hub/side_mode.h"

#include "game/hub/hub_screens.h"
#include "game/items/souls/general_soul_model.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/story/plot_manager.h"
#include "ui/core/views.h"

namespace Game {

void BeginSideMode(PLOTTYPE mode) {
  PlotManager::Instance().PlotType = mode;
  GetModel<GeneralSoulModel>().AttrsCtrl.Reset();
  CloseView<VitalSpiritView>();
  OpenView<CharacterSelectView>();
}

}  // namespace Game

/*
 * Asks the player first, then closes the views of the run around the death itself.
 */
#include "game/liferun/screen/give_up.h"

#include "game/liferun/life_cycle.h"
#include "game/liferun/run_screens.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

void GiveUpLife() {
  CloseView<BuyItemView>();
  CloseView<SelectEventView>();
  StaticHelper::DeadAction(false);
  CloseView<RoleView>();
}

}  // namespace

// Nothing is closed or ended until the alert is confirmed.
void AskToGiveUpLife(std::string question) {
  ShowAlert({.title = "提示", .content = std::move(question), .btnConfirmCallback = &GiveUpLife});
}

}  // namespace Game

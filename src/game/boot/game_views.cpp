#include "game/boot/game_views.h"

#include "debug/developer_tools.h"
#include "engine/templates/engine_components.h"
#include "framework/framework_components.h"
#include "game/boot/loading_view.h"
#include "game/companions/companion_screens.h"
#include "game/hub/hub_screens.h"
#include "game/items/item_views.h"
#include "game/liferun/life_run_views.h"
#include "game/liferun/run_screens.h"
#include "game/mall/cards/card_views.h"
#include "game/mall/gifts/gift_views.h"
#include "game/mall/lucky/lucky_views.h"
#include "game/mall/repetition/quick_repetition.h"
#include "game/mall/store/store_views.h"
#include "game/progression/progression_screens.h"
#include "game/state/state_views.h"
#include "minigames/mini_games.h"
#include "ui/common_views.h"
#include "ui/core/view_registry.h"

namespace Game {

// This runs before the tables are loaded: a sample that needs them must be a function.
void RegisterGameViews() {
  RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterCommonViews();
  RegisterView<LoadingView>();
  RegisterStateViews();

  // Items
  RegisterItemViews();

  // The life run
  RegisterLifeRunViews();
  RegisterRunScreens();

  // Companions
  RegisterCompanionViews();

  // The hub
  RegisterHubViews();

  // The mall
  RegisterCardViews();
  RegisterLuckyViews();
  RegisterQuickRepetitionView();
  RegisterStoreViews();
  RegisterGiftViews();

  // Progression
  RegisterProgressionViews();

  // Mini-games and developer tools
  RegisterMiniGameComponents();
  RegisterDeveloperTools();
}

}  // namespace Game

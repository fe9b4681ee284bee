/*
 * Hands the puzzle's ten component types to the engine's registry in two groups, the level's own
 * parts and then the characters. A new component needs both its include and its name in one of
 * these lists before the registry knows it.
 */
#include "minigames/story_puzzle/story_puzzle.h"

#include "engine/scene/component_registry.h"
#include "minigames/story_puzzle/characters/fa_hai_behaviour.h"
#include "minigames/story_puzzle/characters/fire_behaviour.h"
#include "minigames/story_puzzle/characters/role_behaviour.h"
#include "minigames/story_puzzle/characters/snake_behaviour.h"
#include "minigames/story_puzzle/characters/wall_behaviour.h"
#include "minigames/story_puzzle/level_mgr.h"
#include "minigames/story_puzzle/mini_game_level.h"
#include "minigames/story_puzzle/powu_item.h"
#include "minigames/story_puzzle/powu_success_panel.h"
#include "minigames/story_puzzle/powu_tips_panel.h"

namespace Game {

void RegisterStoryPuzzleComponents() {
  ComponentRegistry::Register<LevelMgr, MiniGameLevel, PowuItem, PowuSuccessPanel, PowuTipsPanel>();
  ComponentRegistry::Register<FaHaiBehaviour, FireBehaviour, RoleBehaviour, SnakeBehaviour, WallBehaviour>();
}

}  // namespace Game

// The lobby: a button for each puzzle, and the way back to the game.
#pragma once

#include "engine/widgets/button.h"
#include "game/namespace.h"

namespace Game {

class MiniGame_13 : public Component {
 public:
  static void ClickMiniGameScene(int gameId);
  static void ExitMiniGame();

  OptionalHandle<Button> StoryPuzzleBtn, GrassPuzzleBtn;
  Handle<Button> ExitBtn;
  MORVATH_COMPONENT(Component, StoryPuzzleBtn, GrassPuzzleBtn, ExitBtn)

 private:
  void OnCreated() override;
};

}  // namespace Game

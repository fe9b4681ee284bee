// One attempt at the story puzzle: it counts the steps, shows the endings and serves the buttons.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "minigames/story_puzzle/powu_common.h"

namespace Game {

class MiniGameLevel : public Component {
 public:
  static void ClickBack();
  void ClickReset();
  void ClickTips() { tipsPanel->SetActive(true); }
  void CheckBgScrollRect();
  bool ShowsResult() const { return resultPanel_Failed->IsActiveSelf() || resultPanel_Success->IsActiveSelf(); }

  Handle<SceneObject> resultPanel_Failed, resultPanel_Success, tipsPanel;
  std::vector<Handle<AudioClip>> audios;  // the level's start, a right step
  Handle<AudioSource> audioSource;
  Handle<ScrollView> bgScroll;
  Handle<Button> mClose, tipsButton;
  std::vector<Handle<Button>> backButtons, resetButtons;
  MORVATH_COMPONENT(Component, resultPanel_Failed, resultPanel_Success, tipsPanel, audios, audioSource, bgScroll,
                    mClose, tipsButton, backButtons, resetButtons)

 private:
  void OnStart() override;
  void BindWidgets();
  void InitGame();
  void GameOver();
  void CheckGameResult();
};

}  // namespace Game

// Offers a tip and the whole answer, each for an advertisement.
#pragma once

#include "engine/widgets/button.h"
#include "game/namespace.h"

namespace Game {

class PowuTipsPanel : public Component {
 public:
  void ClickTips();
  void ClickAnswer();
  // Hides one thing at a time: the tip, the answer, the panel.
  void ClickBack();

  Handle<SceneObject> tipsObj, answerObj, tipsAd, answerAd, answerOnObj;
  Handle<Button> showTipsButton, showAnswerButton;
  std::vector<Handle<Button>> hideButtons;
  MORVATH_COMPONENT(Component, tipsObj, answerObj, tipsAd, answerAd, answerOnObj, showTipsButton, showAnswerButton,
                    hideButtons)

 private:
  void OnEnabled() override { RefreshMarks(); }
  void OnStart() override;
  void Unlock(bool isLocked, Action<> show);
  void ShowTips();
  void ShowAnswer();
  void RefreshMarks();
};

}  // namespace Game

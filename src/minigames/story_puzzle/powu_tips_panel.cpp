/*
 * Shows the tip or the answer, after an advertisement if its shared flag is still set. Both
 * buttons go through Unlock, and the show methods clear the flag before they refresh the marks,
 * which are drawn from it.
 */
#include "minigames/story_puzzle/powu_tips_panel.h"

#include "minigames/core/mini_game_manager.h"
#include "minigames/story_puzzle/powu_common.h"

namespace Game {

void PowuTipsPanel::OnStart() {
  showTipsButton->onClick.Set({this, &PowuTipsPanel::ClickTips});
  showAnswerButton->onClick.Set({this, &PowuTipsPanel::ClickAnswer});
  for (const Handle<Button>& button : hideButtons) button->onClick.Set({this, &PowuTipsPanel::ClickBack});
  tipsObj->SetActive(false);
  // An answer already earned in this level is open from the start.
  answerObj->SetActive(!Global<PowuCommon>().AnswerVideoFlag);
}

void PowuTipsPanel::ClickTips() {
  Unlock(Global<PowuCommon>().TipsVideoFlag, {this, &PowuTipsPanel::ShowTips});
}

void PowuTipsPanel::ClickAnswer() {
  Unlock(Global<PowuCommon>().AnswerVideoFlag, {this, &PowuTipsPanel::ShowAnswer});
}

void PowuTipsPanel::ClickBack() {
  // Each press returns after hiding one layer, so with tip and answer both open it takes three
  // presses to close the panel.
  if (tipsObj->IsActiveSelf()) return tipsObj->SetActive(false);
  if (answerObj->IsActiveSelf()) return answerObj->SetActive(false);
  SetActive(false);
}

void PowuTipsPanel::Unlock(bool isLocked, Action<> show) {
  if (!isLocked || Global<PowuCommon>().IsTest) return show();
  MiniGameManager::ShowAd([show](bool earned) {
    // An advertisement that earns nothing leaves the flag set, so the next press asks again.
    if (earned) show();
  });
}

void PowuTipsPanel::ShowTips() {
  Global<PowuCommon>().TipsVideoFlag = false;
  tipsObj->SetActive(true);
  RefreshMarks();
}

void PowuTipsPanel::ShowAnswer() {
  Global<PowuCommon>().AnswerVideoFlag = false;
  answerObj->SetActive(true);
  RefreshMarks();
}

void PowuTipsPanel::RefreshMarks() {
  const PowuCommon& state = Global<PowuCommon>();
  tipsAd->SetActive(state.TipsVideoFlag);
  answerAd->SetActive(state.AnswerVideoFlag);
  answerOnObj->SetActive(!state.AnswerVideoFlag);
}

}  // namespace Game

/*
 * Keeps one level in play and, on each reset, destroys it and activates a new clone of levelObj
 * under its own object.
 */
#include "minigames/story_puzzle/level_mgr.h"

#include "minigames/story_puzzle/powu_common.h"

namespace Game {

void LevelMgr::OnStart() {
  Global<PowuCommon>().AnswerVideoFlag = true;
  PowuEvents::AddListener(PowuGameEvent::GameReset, this, {this, &LevelMgr::GameReset});
}

void LevelMgr::GameReset() {
  Global<PowuCommon>().AnswerVideoFlag = true;
  Destroy(curLevelObj);
  curLevelObj = levelObj->Clone(&GetObject());
  curLevelObj->SetActive(true);
}

}  // namespace Game

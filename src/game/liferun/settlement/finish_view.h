// The settlement that closes every life: how it ended, its grades and its rewards.
#pragma once

#include "game/liferun/attributes/radar.h"
#include "ui/screen.h"

namespace Game {

struct Settlement;

struct FinishViewParam : UIViewParam {
  bool isSucc = false;
  bool isDeadNatual = false;  // of old age
  bool isLocked = false;      // its story went round for good, or its year went on far too long
  bool isTooLong = false;     // the latter
};

struct FinishViewController : UIController {
  Handle<SceneObject> goRootDead, goRootSucc, bgAttrObj, bgRewardObj, bgTextObj, PowerObj;
  Handle<Image> eventPicture;
  Handle<Text> textDeadDesc, textSuccDesc, txtJudeTitle, PowerText, txtOnce, txtTimes;
  std::vector<Handle<Text>> txtAttrs;
  Handle<Radar> radar;
  Handle<RecyclingList> finishGoodsScrollView;
  Handle<Button> buttonOnce, buttonThreeTimes;
  MORVATH_COMPONENT(UIController, goRootDead, goRootSucc, bgAttrObj, bgRewardObj, bgTextObj, PowerObj, eventPicture,
                    textDeadDesc, textSuccDesc, txtJudeTitle, PowerText, txtOnce, txtTimes, txtAttrs, radar,
                    finishGoodsScrollView, buttonOnce, buttonThreeTimes)
};

class FinishView : public View<FinishViewController, FinishViewParam> {
  void OnCreate() override;
  void OnShow() override;

  void ShowEnding(const Settlement& settlement);
  void ShowGrades();
  void ShowRewards(const Settlement& settlement);
  void OnButtonThreeTimesClick();
};

}  // namespace Game

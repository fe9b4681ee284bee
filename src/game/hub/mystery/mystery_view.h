// The mystery hall: the idle rewards that wait, and the way into the current floor. Leaving it claims them.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/hub/mystery/mystery_system.h"
#include "ui/dialogs/item_gains_scroll_view.h"
#include "ui/screen.h"

namespace Game {

struct MysteryViewController : UIController {
  Handle<Button> ruleBtn, closeBtn, drawBtn, enterBtn, quickClaimBtn, tipsCloseBtn, cardImageBtn;
  Handle<Text> storeyNum, timeText, tipsText, enterBtnText, quickClaimText;
  Handle<ItemGainsScrollView> scrollView;
  Handle<SceneObject> tipsObj;
  // Shown only while at least one card is active; the number of active cards picks the animation.
  Handle<SkeletonGraphic> Incense;
  // Names the same widgets as the fields above.
  MORVATH_COMPONENT(UIController, ruleBtn, closeBtn, drawBtn, enterBtn, quickClaimBtn, tipsCloseBtn, cardImageBtn,
                    storeyNum, timeText, tipsText, enterBtnText, quickClaimText, scrollView, tipsObj, Incense)
};

class MysteryView : public View<MysteryViewController> {
  void OnCreate() override;
  void OnShow() override;

  // Depends on the floor, the vital spirit's level and the cap, and is drawn by OnShow alone.
  void RefreshFloor();
  // More than drawing: it rolls the due minutes into the pool, and it also runs on
  // RefreshMysteryEvent.
  void RefreshIncome();
  void OnClickDrawBtn();
  void OnClickQuickBtn();
  void OnActivateButtonClick();
  // What Claim and QuickClaim run when the gains are dismissed: it closes the hall.
  Action<> Closer();

  MysterySystem& system_ = GetSystem<MysterySystem>();
  MysteryModel& model_ = GetModel<MysteryModel>();
};

}  // namespace Game

// A partner's relic: its next step with what that gives and costs, and the daily box of its materials.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/companion_events.h"
#include "game/companions/relic/relic.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "ui/components/cell_group.h"
#include "ui/screen.h"

namespace Game {

// PartnerId has to name a partner with a relic: OnShow begins with CurRelic, which throws for any
// other.
struct RelicViewParam : UIViewParam {
  int PartnerId = 0;
};

struct RelicViewController : UIController {
  Handle<Button> CloseBtn, UpBtn, PreViewBtn, ADBtn;
  Handle<Text> Title, StageText, DescText, ConText, UpBtnText, ADBtnText;
  Handle<CellGroup> ExpendContent;
  Handle<SceneObject> TipsObj;
  // RelicSK loops for as long as it has data, while RelicUpSK plays once after each step of this
  // partner and hides again.
  Handle<SkeletonGraphic> RelicSK, RelicUpSK;
  Handle<RedPointHelper> UpRedPoint, ADRedPoint;
  MORVATH_COMPONENT(UIController, CloseBtn, UpBtn, PreViewBtn, ADBtn, Title, StageText, DescText, ConText, UpBtnText,
                    ADBtnText, ExpendContent, TipsObj, RelicSK, RelicUpSK, UpRedPoint, ADRedPoint)
};

class RelicView : public View<RelicViewController, RelicViewParam> {
  void OnCreate() override;
  void OnShow() override;

  // Take the reference anew in each handler instead of storing it in the view.
  const Relic& CurRelic() const;
  void RefreshUI();
  void OnStep(const RelicViewRefreshEvent& step);
  // Stands apart from RefreshUI, which ends with it, so that a change of items can redraw the cost
  // alone.
  void CreateExpendUI();
  void RefreshAdText();

  void OnClickUpBtn();
  void OnClickADBtn();
  void OnClickPreViewBtn();
};

// The relic must have its RelicCfg, which is read without a check.
void ShowRelicFigure(Handle<SkeletonGraphic> figure, const Relic& relic);

}  // namespace Game

// The result of a battle, with a tab for the whole and one for each fight. Confirming it lets the story go on.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/battle/damage_sheet.h"
#include "game/liferun/run_screens.h"

namespace Game {

struct BattleViewController : UIController {
  Handle<Text> textResult;
  Handle<Image> imgIcon;
  Handle<SkeletonGraphic> SkeletonEffect;
  Handle<ScrollView> tabStrip;
  Handle<CellGroup> TabContent;
  Handle<Button> LeftBtn, RightBtn, btnSure;
  Handle<DamageSheet> sheet;
  Handle<DetailBubble> bubble;
  MORVATH_COMPONENT(UIController, textResult, imgIcon, SkeletonEffect, tabStrip, TabContent, LeftBtn, RightBtn, btnSure,
                    sheet, bubble)
};

class BattleView : public View<BattleViewController, BattleViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void ChangeTab(int tab);
  void TurnTab(int step);
  void Confirm();

  std::vector<BattleData> records_;  // by tab
  int tab_ = 0;
};

}  // namespace Game

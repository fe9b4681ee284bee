// One node of a talent tree: what it gives, what its next level gives and costs, and the button that raises it.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/talent_tree/talent_node.h"
#include "ui/screen.h"

namespace Game {

struct TalentNodeViewParam : UIViewParam {
  TalentNode* talentNode = nullptr;
};

struct TalentNodeViewController : UIController {
  Handle<Image> icon, costIcon;
  Handle<Text> nameText, gradeText, lvlText, descText, nextDescText, costNum, btnText, infoText;
  Handle<SceneObject> objNextParent;
  Handle<Button> upgradeBtn, closeBtn;
  Handle<SkeletonGraphic> btnSkeleton, iconSkeleton;
  MORVATH_COMPONENT(UIController, icon, costIcon, nameText, gradeText, lvlText, descText, nextDescText, costNum,
                    btnText, infoText, objNextParent, upgradeBtn, closeBtn, btnSkeleton, iconSkeleton)
};

class TalentNodeView : public View<TalentNodeViewController, TalentNodeViewParam> {
  void OnCreate() override { OnClick(ui->upgradeBtn, &TalentNodeView::Upgrade); }
  void OnShow() override;

  void ShowLevel();
  void ShowCost(const cfg::item::Simple& cost);
  void Upgrade();
};

void ShowTalentIcon(Handle<Image> icon, const cfg::TalentTreeCfg& node);

}  // namespace Game

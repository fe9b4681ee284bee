// The list of designations. Opened before a life, it lets the player pick the one to wear.
#pragma once

#include "config/feature/achievement.h"
#include "game/progression/progression_screens.h"
#include "ui/screen.h"

namespace Game {

class ItemAchievement : public Component {
 public:
  // Without `onSelect` it cannot be picked.
  void Fill(const cfg::achievement::AchievementCfg& row, bool isSelected, Action<> onSelect);

  Handle<Text> textName, textCondition, textEffect;
  Handle<SceneObject> goSelect, goLock;
  Color plainColor, lockedColor;
  MORVATH_COMPONENT(Component, textName, textCondition, textEffect, goSelect, goLock, plainColor, lockedColor)
};

struct AchievementViewController : UIController {
  Handle<Button> buttonClose;
  Handle<Text> textActiveNum;
  Handle<SceneObject> selectHint;
  Handle<RecyclingList> scrollview;
  MORVATH_COMPONENT(UIController, buttonClose, textActiveNum, selectHint, scrollview)
};

class AchievementView : public View<AchievementViewController, AchievementViewParam> {
  void OnCreate() override { OnClick(ui->buttonClose, &AchievementView::OnButtonCloseClick); }
  void OnShow() override;

  bool IsSelecting() const { return !TryParam() || Param().iType == AchievementViewParam::kSelect; }
  void FillCell(ItemAchievement& cell, const cfg::achievement::AchievementCfg& row);
  void SetSelect(int id);
  void OnButtonCloseClick();

  int tempSelectId_ = 0;  // worn only once the screen is closed
};

}  // namespace Game

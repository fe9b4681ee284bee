// The newbie event, "修行目标": a tab of tasks for each of the first days, and the privilege that adds their extras.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct NewbieTaskViewController : UIController {
  Handle<Button> PrivilegeBtn;
  Handle<Text> PrivilegeBtnText, PrivilegeDescText, PrivilegeTimeText;
  Handle<TabBar> TabList;
  Handle<RecyclingList> Tasks;
  Handle<SkeletonGraphic> SK;
  MORVATH_COMPONENT(UIController, PrivilegeBtn, PrivilegeBtnText, PrivilegeDescText, PrivilegeTimeText, TabList, Tasks,
                    SK)
};

class NewbieTaskView : public View<NewbieTaskViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnFocus() override { RefreshUI(); }

  void ChangeTab(int tab);
  void RefreshUI();
  void RefreshPrivilege();
  void UpDateTime();
  void OnClickPrivilegeBtn();

  int tab_ = 0;
};

}  // namespace Game

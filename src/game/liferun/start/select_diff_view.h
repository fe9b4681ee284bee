// The difficulties of the main story or of one big plot. Choosing one begins a life.
#pragma once

#include "game/liferun/start/run_start.h"
#include "ui/components/cell_group.h"
#include "ui/screen.h"

namespace Game {

class ItemDiffComponent : public Component {
 public:
  void ShowUI(const ItemDiffData& data);

  Handle<Button> ItemSelect, QuickBtn;
  Handle<Text> TextSelect, PowerText, LockText;
  Handle<Image> Emblem;
  Handle<SceneObject> Lock, Cost, RedPointRoot;
  MORVATH_COMPONENT(Component, ItemSelect, QuickBtn, TextSelect, PowerText, LockText, Emblem, Lock, Cost, RedPointRoot)

 private:
  void OnCreated() override;
  bool IsLocked() const;
  bool IsCanUseQuick() const;
  void OnBtnClick() const;
  void OnClickQuickBtn() const;

  ItemDiffData data_;
};

struct SelectDiffViewController : UIController {
  Handle<CellGroup> itemParent;
  Handle<Button> RuleBtn, RuleCloseBtn;
  Handle<Button> CloseBtn1;  // back to the big plots
  Handle<SceneObject> RuleObj;
  MORVATH_COMPONENT(UIController, itemParent, RuleBtn, RuleCloseBtn, CloseBtn1, RuleObj)
};

class SelectDiffView : public View<SelectDiffViewController, SelectDiffViewParam> {
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Game

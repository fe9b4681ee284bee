// One task of the newbie event: its goal, its rewards, and a button that claims them or leads to where it is done.
#pragma once

#include "game/progression/red_dots/red_point_helper.h"
#include "game/progression/tasks/task_system.h"
#include "ui/components/cell_group.h"
#include "ui/components/item_cell.h"
#include "ui/components/progress_bar.h"

namespace Game {

class NewbieRewardCell : public Component {
 public:
  struct Reward {
    cfg::item::Simple item;
    bool isReceived = false;
    bool isLocked = false;
  };

  void Show(const Reward& reward);

  Handle<ItemCell> Goods;
  Handle<SceneObject> Mask, Tick, Lock;
  MORVATH_COMPONENT(Component, Goods, Mask, Tick, Lock)
};

class NewbieTaskItem : public Component {
 public:
  void UpdateViews(const NewbieTaskData& data);

  Handle<Text> Title, BtnText;
  Handle<ProgressBar> Progress;
  Handle<SceneObject> GetImage;
  Handle<Button> Btn;
  Handle<CellGroup> Content;
  Handle<RedPointHelper> RedPoint;
  Handle<Sprite> claimSprite, otherSprite;
  MORVATH_COMPONENT(Component, Title, BtnText, Progress, GetImage, Btn, Content, RedPoint, claimSprite, otherSprite)

 private:
  void CreateReward(const TaskBase& task) const;
  void OnClickBtn() const;

  int taskId_ = 0;
};

}  // namespace Game

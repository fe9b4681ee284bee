// One level of the level pass: its rewards, the way to the next level, and the button that claims it.
#pragma once

#include "game/mall/mall_item_data.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "ui/screen.h"

namespace Game {

// A level's rewards were claimed.
struct UpgradeRewardRefreshEvent {};

class UpgradeRewardSlot : public Component {
 public:
  enum class State { Waiting, Locked, Claimable, Claimed };

  void Show(const cfg::item::Simple& reward, State state);

  Handle<ItemCell> Goods;
  Handle<SceneObject> Tick, Lock, Glow;
  MORVATH_COMPONENT(Component, Goods, Tick, Lock, Glow)
};

class UpgradeRewardGridItemHolder : public Component {
 public:
  // `index` is the level's place in its table.
  void UpdateViews(const UpgradeRewardInfo& info, int index);

  Handle<Text> LevelText, GetText;
  Handle<SceneObject> ConstImage, ClaimableMark;  // the track's lead-in; the button's highlight
  Handle<ProgressBar> Progress;
  Handle<UpgradeRewardSlot> BasicReward;
  Handle<CellGroup> ExtraRewardGroup;
  Handle<Button> GetButton;
  Handle<RedPointHelper> RedPoint;
  MORVATH_COMPONENT(Component, LevelText, GetText, ConstImage, ClaimableMark, Progress, BasicReward, ExtraRewardGroup,
                    GetButton, RedPoint)

 private:
  void OnCreated() override { GetButton->onClick.Set({this, &UpgradeRewardGridItemHolder::OnGetRewardButtonClick}); }

  void ShowTrack();
  void SetItemInfos(const UpgradeRewardInfo& info);
  void SetGetRewardButtonStatus();
  void OnGetRewardButtonClick() const;

  int index_ = 0;
};

}  // namespace Game

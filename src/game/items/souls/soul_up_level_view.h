// One soul of the collection: what it gives, and the buttons that raise its level and trade its fragments.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/items/item_events.h"
#include "game/items/souls/soul_up_tips_view.h"

namespace Game {

struct SoulUpLevelViewController : UIController {
  Handle<Image> heroBg, heroIcon, suiPianImage, exchangeImage;
  Handle<Text> heroName, levelText, descText, descInitAttr, descSoulFetter, suiPianText, exchangeText, decomposeText;
  Handle<SoulProgressBar> progress;
  Handle<TabBar> TabTalentList;
  Handle<CellGroup> talentContent;
  Handle<Button> upLevelBtn, exchangeBtn, decomposeBtn;
  Handle<SkeletonGraphic> skeletonEffect;
  MORVATH_COMPONENT(UIController, heroBg, heroIcon, suiPianImage, exchangeImage, heroName, levelText, descText,
                    descInitAttr, descSoulFetter, suiPianText, exchangeText, decomposeText, progress, TabTalentList,
                    talentContent, upLevelBtn, exchangeBtn, decomposeBtn, skeletonEffect)
};

class SoulUpLevelView : public View<SoulUpLevelViewController, SoulViewParam> {
  void OnCreate() override;
  void OnShow() override;

  int Level() const { return GetModel<GeneralSoulModel>().getSoulLevel(Param().SoulID); }
  void Refresh();
  void ShowButtons() const;
  void ShowTalents() const;
  void UpLevel();
  void OnKept(const SoulRefreshEvent& kept);
  void ShowRise();

  // Shown when the animation of the latest level has ended.
  std::optional<SoulUpTipsViewParam> rise_;
};

}  // namespace Game

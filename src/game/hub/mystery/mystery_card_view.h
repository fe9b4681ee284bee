// The shop of incense cards, each of which raises the mystery mode's idle income for good.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

class MysteryCardItem : public Component {
 public:
  void UpdateViews(const MallItemData& card);

  Handle<Image> ImageTitle;
  Handle<Text> Desc, BuyText;
  Handle<ItemRow> RewardContent;
  Handle<Button> BuyBtn;
  Handle<SkeletonGraphic> SkeletonAnimIcon;
  MORVATH_COMPONENT(Component, ImageTitle, Desc, BuyText, RewardContent, BuyBtn, SkeletonAnimIcon)
};

struct MysteryCardViewController : UIController {
  std::vector<Handle<SceneObject>> topFlames;  // one burns for each active card
  Handle<RecyclingList> scrollView;
  MORVATH_COMPONENT(UIController, topFlames, scrollView)
};

class MysteryCardView : public View<MysteryCardViewController> {
  void OnShow() override;
  void UpdateCardUI();
};

}  // namespace Game

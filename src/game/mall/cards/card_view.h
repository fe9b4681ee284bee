// The four passes with their daily rewards and, for those who bought one, the older month and forever cards.
#pragma once

#include "game/mall/cards/pass_panel.h"
#include "game/mall/mall_system.h"

namespace Game {

struct CardViewController : UIController {
  Handle<TabBar> VipToggleGroup;
  // The tab switches the first two. The third follows ownership of the forever card alone,
  // whichever tab is selected.
  Handle<SceneObject> NewVIPParent, LegacyVIPParent, LegacyPermanentVIPParent;

  // Needs at least VipPass::Count panels, because UpdateNewVIPStatus reaches each through a
  // checked at().
  std::vector<Handle<PassPanel>> VIPTransform;  // by pass number
  Handle<Text> WeightBonusText, BoxBonusText;
  Handle<SceneObject> BonusCapMark;
  Handle<Button> GetRewardButton;

  // The first shows while the month card runs, the second while a buyer of the month card does not
  // own the forever card.
  Handle<SceneObject> objBuyMonth, objBuyForever;  // "running" and "discounted"
  Handle<Button> buyMonthCardBtn, buyForeverCardBtn;
  Handle<Text> txtMonthBuy, txtMonthDesc, txtForeverBuy, txtForeverDesc;
  Handle<ItemRow> transMonthGoodsParent, transForeverGoodsParent;

  MORVATH_COMPONENT(UIController, VipToggleGroup, NewVIPParent, LegacyVIPParent, LegacyPermanentVIPParent, VIPTransform,
                    WeightBonusText, BoxBonusText, BonusCapMark, GetRewardButton, objBuyMonth, objBuyForever,
                    buyMonthCardBtn, buyForeverCardBtn, txtMonthBuy, txtMonthDesc, txtForeverBuy, txtForeverDesc,
                    transMonthGoodsParent, transForeverGoodsParent)
};

// Purchases come back as events, not as results of the buy calls, so whatever a purchase changes
// has to be redrawn from a listener set in OnShow.
class CardView : public View<CardViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnFocus() override;

  void ShowBlock(int tab);
  void BlockLegacyMonthlyAndPermanentVIP();
  void ShowCards();
  void SetMonthCardInfo();
  void SetForverCardInfo();
  void UpdateNewVIPStatus();
  void OnGetRewardButtonClick();

  // Both references are bound when the view is constructed.
  MallSystem& mall_ = GetSystem<MallSystem>();
  MallModel& model_ = GetModel<MallModel>();
};

}  // namespace Game

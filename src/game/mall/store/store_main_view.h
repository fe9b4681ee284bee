// The store: a tab for each of its pages, under the currency that the page charges.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/screen.h"

namespace Game {

struct StoreMainViewController : UIController {
  Handle<TabBar> TabContent;
  Handle<SceneObject> MainPanel, Content, Consumables;
  Handle<Image> ConsumablesImage;
  Handle<Text> ConsumablesText;
  Handle<Button> ConsumablesBtn, ConsumablesAddBtn;
  MORVATH_COMPONENT(UIController, TabContent, MainPanel, Content, Consumables, ConsumablesImage, ConsumablesText,
                    ConsumablesBtn, ConsumablesAddBtn)
};

class StoreMainView : public View<StoreMainViewController, StoreMainViewParam> {
 public:
  // Leaves room at the top for the bar of a host platform.
  void ChangeAppearanceInMiniGame();

 private:
  void OnCreate() override;
  void OnShow() override;
  Task<> OnTabClick(int tab);
  void ShowCurrency();
  void ShowCurrencyTip() const;

  MallType store_ = MallType::NU;
  bool hasShownBundle_ = false;
};

}  // namespace Game

// The bag by tabs: the account's on the home screen, and the life's on the run screen.
#pragma once

#include "game/items/item_screens.h"
#include "ui/screen.h"

namespace Game {

struct BagCellHolder : Component {
  void UpdateViews(const Item* item);

  Handle<ItemCell> goods;
  Handle<SceneObject> rootStarObj, equippedMark;
  MORVATH_COMPONENT(Component, goods, rootStarObj, equippedMark)
};

struct ItemBagViewController : UIController {
  Handle<TabBar> TabContent;
  Handle<RecyclingList> GridView;
  Handle<Image> ConsumablesImage;
  Handle<Text> ConsumablesText;
  Handle<Button> ChangeBtn;
  MORVATH_COMPONENT(UIController, TabContent, GridView, ConsumablesImage, ConsumablesText, ChangeBtn)
};

class ItemBagView : public View<ItemBagViewController, ItemBagViewParam> {
  void OnCreate() override;
  void OnShow() override;

  bool IsHomeBag() const { return Param().iType == OutsideBag; }
  void ShowCurrency() const;
  void RefreshTab() const;
};

}  // namespace Game

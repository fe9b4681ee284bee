// The goods of a pool, each with its chance.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/screen.h"

namespace Game {

// One row of the list. It is filled from a pointer to a table row, which is read at once and so
// must not be null.
class LuckyItemDetailHolder : public Component {
 public:
  void UpdateViews(const cfg::Lucky::LuckyItemCfg* row) const;

  Handle<ItemCell> goods;
  Handle<Text> chanceNum;
  MORVATH_COMPONENT(Component, goods, chanceNum)
};

struct LuckyPoolDetailViewController : UIController {
  Handle<RecyclingList> luckItemScrollView;
  Handle<Button> closeButton;
  MORVATH_COMPONENT(UIController, luckItemScrollView, closeButton)
};

// The opener passes the goods in the parameter, so the choice of pool and the order are made
// there.
class LuckyPoolDetailView : public View<LuckyPoolDetailViewController, LuckyPoolDetailViewParam> {
  void OnCreate() override { CloseOnClick(ui->closeButton); }
  void OnShow() override;
};

}  // namespace Game

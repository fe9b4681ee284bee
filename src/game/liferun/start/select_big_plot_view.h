// The list of big plots. An open one leads to its difficulties.
#pragma once

#include "game/liferun/start/big_plots.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class BigPlotItem : public Component {
 public:
  void UpdateViews(const BigPlotItemData& data);

  Handle<Button> ItemSelect;
  Handle<Text> TextSelect;
  Handle<SceneObject> Lock;
  MORVATH_COMPONENT(Component, ItemSelect, TextSelect, Lock)
};

struct SelectBigPlotViewController : UIController {
  Handle<RecyclingList> ScrollView;
  MORVATH_COMPONENT(UIController, ScrollView)
};

class SelectBigPlotView : public View<SelectBigPlotViewController> {
  void OnShow() override { ui->ScrollView->SetItems<BigPlotItem>(GetBigPlotItemDatas()); }
};

}  // namespace Game

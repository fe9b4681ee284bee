// The store's page for points or for LingYu: its goods, the time until they change, and the paid restock.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

struct MallViewParam : UIViewParam {
  MallType mallType = MallType::LingYuMall;
};

struct MallViewController : UIController {
  Handle<Text> TitleText, TimeText, RefreshNumText;
  Handle<RecyclingList> GridView;
  Handle<Button> RefreshBtn;
  Handle<Image> RefreshImage;
  MORVATH_COMPONENT(UIController, TitleText, TimeText, RefreshNumText, GridView, RefreshBtn, RefreshImage)
};

class MallView : public View<MallViewController, MallViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void RefreshGridList();
  void ShowCosts();
  void UpDateTime();
  void onClickRefreshBtn();

  MallType store_ = MallType::LingYuMall;
};

}  // namespace Game

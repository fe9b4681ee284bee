// Two arrows and a dot for each page, to leaf through a few paid packs.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

class PackPager : public Component {
 public:
  // Turns to the first page. Without packs it says that they are sold out, and answers false.
  bool Show(std::vector<MallItemData> packs, Action<const MallItemData&> showPage);

  Handle<Button> LeftBtn, RightBtn;
  Handle<CellGroup> Dots;
  MORVATH_COMPONENT(Component, LeftBtn, RightBtn, Dots)

 private:
  void TurnBack() { ChangePage(index_ - 1); }
  void TurnOn() { ChangePage(index_ + 1); }
  void ChangePage(int index);

  std::vector<MallItemData> packs_;
  Action<const MallItemData&> showPage_;
  int index_ = 0;
};

}  // namespace Game

// What every paid gift shows: its name, a line about it, its contents, and the button with its price.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/mall/mall_item_data.h"
#include "ui/dialogs/item_gains_scroll_view.h"
#include "ui/screen.h"

namespace Game {

class PackFace : public Component {
 public:
  // From now on the button buys this pack.
  void Show(const MallItemData& pack, const std::string& description);
  // A blank address keeps the figure that is there.
  void ShowFigure(const std::string& address, Vec2 position, float scale);

  Handle<Text> Title, Desc, Price;
  Handle<ItemGainsScrollView> Contents;
  Handle<Button> BuyBtn;
  OptionalHandle<SkeletonGraphic> Figure;
  MORVATH_COMPONENT(Component, Title, Desc, Price, Contents, BuyBtn, Figure)

 private:
  bool IsBought() const;
  void Buy() const;

  MallItemData pack_;
};

}  // namespace Game
